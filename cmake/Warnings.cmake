# Project code builds without warnings; third-party headers come in as system includes.
add_library(zandrell_warnings INTERFACE)
target_compile_options(zandrell_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow=local
  -Wnon-virtual-dtor -Woverloaded-virtual -Wimplicit-fallthrough)
