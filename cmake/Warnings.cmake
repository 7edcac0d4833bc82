# Project code builds without warnings; third-party headers come in as system includes.
add_library(zandrell_warnings INTERFACE)
target_compile_options(zandrell_warnings INTERFACE -Wall -Wextra -Wpedantic
  -Wnon-virtual-dtor -Woverloaded-virtual -Wimplicit-fallthrough)
# Clang has no "local" level of -Wshadow; its whole -Wshadow also warns on members.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(zandrell_warnings INTERFACE -Wshadow=local)
endif()
