# A layer is one static library: its sources, what its users get with it (PUBLIC) and what
# only its own sources use (PRIVATE), compiled with the project's warnings.
function(zandrell_layer name)
  cmake_parse_arguments(LAYER "" "" "SOURCES;PUBLIC;PRIVATE" ${ARGN})
  add_library(${name} STATIC ${LAYER_SOURCES})
  target_link_libraries(${name} PUBLIC ${LAYER_PUBLIC} PRIVATE zandrell_warnings ${LAYER_PRIVATE})
endfunction()
