# A layer is one library target. Until a layer has sources of its own it is an interface
# target, so the dependency arrows already hold.
function(zandrell_layer name)
  cmake_parse_arguments(LAYER "" "" "SOURCES;PUBLIC;PRIVATE" ${ARGN})
  if(LAYER_SOURCES)
    add_library(${name} STATIC ${LAYER_SOURCES})
    target_link_libraries(${name} PUBLIC ${LAYER_PUBLIC} PRIVATE zandrell_warnings ${LAYER_PRIVATE})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${LAYER_PUBLIC})
  endif()
endfunction()
