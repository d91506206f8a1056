# Runs SOURCES (a list of SQL files) into a new database OUTPUT with SQLITE3; a failing file
# stops the build and leaves no half-built database behind.
get_filename_component(dir ${OUTPUT} DIRECTORY)
file(MAKE_DIRECTORY ${dir})
set(tmp ${OUTPUT}.building)
file(REMOVE ${tmp})
execute_process(COMMAND ${SQLITE3} ${tmp} "VACUUM;" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "Cannot create ${OUTPUT}")
endif()
foreach(src IN LISTS SOURCES)
  execute_process(COMMAND ${SQLITE3} -bail ${tmp} ".read '${src}'"
                  RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR err)
    file(REMOVE ${tmp})
    message(FATAL_ERROR "${src}: ${err}")
  endif()
endforeach()
file(RENAME ${tmp} ${OUTPUT})
