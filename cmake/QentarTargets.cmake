# Shared build helpers for the Qentar targets.

# Precompiled headers: the common Qt and standard headers, and the extra ones a target names
# (widgets for the user interface, GoogleTest for the tests). The data layers see only QtCore
# and QtGui. A library compiles its own; the tests share one.
function(qentar_use_pch target)
  target_precompile_headers(${target} PRIVATE
    <QString> <QStringList> <QByteArray> <QList> <QMap> <QHash> <QVariant>
    <QDateTime> <QDir> <QFile> <QFileInfo> <QDebug> <QImage> <QFont> <QColor>
    <memory> <vector> <map> <string> <cstdint> ${ARGN})
endfunction()

# The loader looks a library's symbols up at every start unless the library binds them when it
# is linked: its vtables, type descriptions and meta objects were two thirds of the lookups of a
# start. Nothing interposes a symbol of ours, and all code is position independent (Qt asks for
# it), so no executable holds a copy of a library's own data; what a header defines in every
# binary that includes it stays looked up (cmake/DynamicList.cmake lists it before each link).
function(qentar_bind_locally target)
  if(NOT CMAKE_SYSTEM_NAME STREQUAL "Linux")
    return()
  endif()
  set(objects ${CMAKE_CURRENT_BINARY_DIR}/${target}.objects)
  set(list ${CMAKE_CURRENT_BINARY_DIR}/${target}.dynamic-list)
  file(GENERATE OUTPUT ${objects} CONTENT "$<JOIN:$<TARGET_OBJECTS:${target}>,\n>\n")
  add_custom_command(TARGET ${target} PRE_LINK
    COMMAND ${CMAKE_COMMAND} -DNM=${CMAKE_NM} -DOBJECTS=${objects} -DOUTPUT=${list}
            -P ${CMAKE_SOURCE_DIR}/cmake/DynamicList.cmake
    VERBATIM)
  target_link_options(${target} PRIVATE "LINKER:--dynamic-list=${list}")
endfunction()

# The tests' own code, optimized unless QENTAR_UNOPTIMIZED_TESTS; every target that shares the
# tests' precompiled header must be compiled alike.
function(qentar_test_code target)
  if(QENTAR_UNOPTIMIZED_TESTS)
    target_compile_options(${target} PRIVATE -O0)
  endif()
endfunction()

# ctest ends a test that runs past its time limit, so that a test waiting for ever holds CI for
# minutes, not for ctest's default 25. The limit is SECONDS times QENTAR_TEST_TIMEOUT_SCALE, which
# the test programs also get in their environment for the waits of their own.
function(qentar_test_timeout test seconds)
  math(EXPR scaled "${seconds} * ${QENTAR_TEST_TIMEOUT_SCALE}")
  set_tests_properties(${test} PROPERTIES TIMEOUT ${scaled})
endfunction()

# One GoogleTest executable per subsystem, run by ctest; widgets draw offscreen. ctest runs the
# program whole, or in SHARDS parts by GoogleTest's own sharding where it is long: a process per
# test would cost more in starting than in testing (scripts/sanitize.sh still runs each test
# alone). COST is the seconds a part takes, so that ctest starts the long ones first. TIMEOUT,
# the seconds a part may take, is by default ten times the longest part's run on a developer's
# machine (30 s, four at a time), room for a CI machine of two cores; a program with a longer
# run of its own names its own.
function(qentar_add_test name)
  cmake_parse_arguments(ARG "" "SHARDS;COST;TIMEOUT" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE QentarCore QentarTestSupport QentarTestMain GTest::gtest ${ARG_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_precompile_headers(${name} REUSE_FROM QentarTestSupport)
  qentar_test_code(${name})
  # Fixtures live in anonymous namespaces; in a unity batch GCC takes the test files for
  # headers and warns about every one of them.
  target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
  # Tests read the shipped databases and resource bundles from the program folder.
  add_dependencies(${name} QentarDatabases QentarMeasureRes QentarSharedRes)
  if(NOT ARG_SHARDS)
    set(ARG_SHARDS 1)
  endif()
  if(NOT ARG_COST)
    set(ARG_COST 1)
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  math(EXPR last "${ARG_SHARDS} - 1")
  foreach(shard RANGE ${last})
    set(entry ${name})
    if(ARG_SHARDS GREATER 1)
      set(entry ${name}.${shard})
    endif()
    add_test(NAME ${entry} COMMAND ${name})
    set_tests_properties(${entry} PROPERTIES COST ${ARG_COST}
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QENTAR_TEST_DATA=${CMAKE_SOURCE_DIR}/tests/data;GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${shard};QENTAR_TEST_TIMEOUT_SCALE=${QENTAR_TEST_TIMEOUT_SCALE}")
    qentar_test_timeout(${entry} ${ARG_TIMEOUT})
  endforeach()
endfunction()

# The data layers may include only their own folder or a lower layer, never the application's
# folder above them; a breach fails the build of the target. Layers are listed lowest first; a layer of
# several folders names them separated by commas.
function(qentar_check_layers target layers)
  set(sources)
  foreach(layer IN LISTS layers)
    string(REPLACE "," ";" folders "${layer}")
    foreach(folder IN LISTS folders)
      file(GLOB layer_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.h ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
      list(APPEND sources ${layer_files})
    endforeach()
  endforeach()
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}_layers.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_SOURCE_DIR} "-DLAYERS=${layers}" -DSTAMP=${stamp}
            -P ${CMAKE_SOURCE_DIR}/cmake/CheckLayers.cmake
    DEPENDS ${sources} ${CMAKE_SOURCE_DIR}/cmake/CheckLayers.cmake
    COMMENT "Checking the includes of the ${target} layers"
    VERBATIM)
  add_custom_target(${target}Layers DEPENDS ${stamp})
  add_dependencies(${target} ${target}Layers)
endfunction()

# A font set of its own for what draws text that must look the same everywhere (the tests, the
# help documents' pictures): the core DejaVu faces, linked into FOLDER/fonts so that other faces
# of the family a machine may have stay out, and FOLDER/fonts.conf over them.
function(qentar_pin_fonts folder)
  set(QENTAR_TEST_FONT_DIR ${folder}/fonts)
  file(MAKE_DIRECTORY ${QENTAR_TEST_FONT_DIR})
  foreach(face DejaVuSans DejaVuSans-Bold DejaVuSerif DejaVuSerif-Bold DejaVuSansMono DejaVuSansMono-Bold)
    find_file(QENTAR_FONT_${face} ${face}.ttf PATHS /usr/share/fonts/truetype/dejavu REQUIRED NO_DEFAULT_PATH)
    file(CREATE_LINK ${QENTAR_FONT_${face}} ${QENTAR_TEST_FONT_DIR}/${face}.ttf SYMBOLIC)
  endforeach()
  configure_file(${CMAKE_SOURCE_DIR}/tests/support/fonts.conf.in ${folder}/fonts.conf @ONLY)
endfunction()

# A library the program opens only when a command first calls it (platform/CLazyLibrary.h): the
# source that names it learns, as the compile definition MACRO, the SONAME the loader looks up,
# read from the library file the build found.
function(qentar_lazy_library source macro library_file)
  execute_process(COMMAND ${CMAKE_OBJDUMP} -p ${library_file} OUTPUT_VARIABLE dump RESULT_VARIABLE failed ERROR_QUIET)
  if(failed OR NOT dump MATCHES "SONAME +([^ \n]+)")
    message(FATAL_ERROR "${library_file} names no SONAME")
  endif()
  set_property(SOURCE ${source} TARGET_DIRECTORY QentarData APPEND PROPERTY COMPILE_DEFINITIONS "${macro}=\"${CMAKE_MATCH_1}\"")
endfunction()

# The library file of a pkg-config module's libraries whose name holds PATTERN.
function(qentar_pkg_library out libraries pattern)
  list(FILTER libraries INCLUDE REGEX "${pattern}")
  list(GET libraries 0 found)
  set(${out} ${found} PARENT_SCOPE)
endfunction()
