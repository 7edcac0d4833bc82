# A background run lasts a few milliseconds, and loading shared libraries was most of them. A
# target whose property ZANDRELL_STATIC_LIBRARIES is on links SQLite and pugixml from their
# archives instead. Only the task host does: it links no Qt, so no second SQLite (whose file
# locks would not see ours) can come into its process.
find_library(ZANDRELL_SQLITE3_ARCHIVE NAMES libsqlite3.a)
find_library(ZANDRELL_PUGIXML_ARCHIVE NAMES libpugixml.a)

function(zandrell_archive_or_shared name shared archive)
  add_library(${name} INTERFACE)
  if(archive)
    set(static "$<BOOL:$<TARGET_PROPERTY:ZANDRELL_STATIC_LIBRARIES>>")
    target_link_libraries(${name} INTERFACE "$<IF:${static},${archive},${shared}>" ${ARGN})
  else()
    target_link_libraries(${name} INTERFACE ${shared})
  endif()
endfunction()

zandrell_archive_or_shared(zandrell_sqlite3 SQLite::SQLite3 "${ZANDRELL_SQLITE3_ARCHIVE}" m ${CMAKE_DL_LIBS} Threads::Threads)
zandrell_archive_or_shared(zandrell_pugixml pugixml::pugixml "${ZANDRELL_PUGIXML_ARCHIVE}")
# SQLiteCpp's own archive would bring the shared SQLite back in.
set_property(TARGET SQLiteCpp PROPERTY INTERFACE_LINK_LIBRARIES zandrell_sqlite3 Threads::Threads ${CMAKE_DL_LIBS})
