# Writes the dynamic list a library is linked with: the data every binary that includes its
# header defines a copy of (template statics, inline static members and function-local statics
# of inline functions, which the compiler makes unique or weak objects). Those stay looked up by
# the loader, which then gives the whole process one of each; every other symbol of the library
# is bound to its own definition when it is linked.
# Run as: cmake -DNM=<nm> -DOBJECTS=<file naming the objects, one a line> -DOUTPUT=<list> -P DynamicList.cmake
cmake_minimum_required(VERSION 3.25)
file(STRINGS "${OBJECTS}" objects)
# The target's objects name its precompiled header too.
list(FILTER objects INCLUDE REGEX "\\.o$")
execute_process(COMMAND "${NM}" -P -g --defined-only ${objects}
                OUTPUT_VARIABLE symbols RESULT_VARIABLE failed ERROR_VARIABLE errors)
if(failed)
  message(FATAL_ERROR "${NM} could not list the symbols of the objects named in ${OBJECTS}: ${errors}")
endif()
string(REPLACE "\n" ";" symbols "${symbols}")
set(shared "")
foreach(line IN LISTS symbols)
  # "name type value size"; a library's vtables and type descriptions are its own, whoever else
  # holds a copy: the runtime compares type descriptions by name.
  if(line MATCHES "^([^ ]+) [uV] ")
    set(name "${CMAKE_MATCH_1}")
    if(NOT name MATCHES "^_ZT[ISVT]")
      list(APPEND shared "${name}")
    endif()
  endif()
endforeach()
list(REMOVE_DUPLICATES shared)
list(SORT shared)
list(JOIN shared ";\n  " body)
set(content "{\n  ${body};\n};\n")
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" previous)
endif()
if(NOT previous STREQUAL content)
  file(WRITE "${OUTPUT}" "${content}")
endif()
