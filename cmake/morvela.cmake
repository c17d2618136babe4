# morvela_library(NAME [DEPS targets...])
#   The library of one folder: every .cpp directly in the folder (subfolders
#   named tests/ and bench/ excluded). Includes are written from the source
#   root ("platform/platform.h").
function(morvela_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# morvela_tests(NAME [DEPS targets...] [ALONE regex])
#   One test program of every tests/*_test.cpp of the folder, registered with
#   CTest in groups once it is built (cmake/morvela_test_groups.cmake): one
#   ctest test per test suite, big suites in shards of at most
#   MORVELA_TEST_GROUP_CASES cases, and each case of the suites that ALONE
#   matches by itself. Tests find the stand-in assets at MORVELA_GAME_DIR and
#   the source tree at MORVELA_SOURCE_DIR.
set(MORVELA_TEST_GROUPS_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/morvela_test_groups.cmake)
set(MORVELA_TEST_GROUP_CASES 40 CACHE STRING "Most cases of one test suite that one ctest test runs")
function(morvela_tests name)
  cmake_parse_arguments(ARG "" "ALONE" "DEPS" ${ARGN})
  if(NOT MORVELA_TESTS)
    return()
  endif()
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  if(NOT tests)
    return()
  endif()
  add_executable(${name} ${tests})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE
    MORVELA_GAME_DIR="${MORVELA_GAME_DIR}"
    MORVELA_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    MORVELA_BINARY_DIR="${CMAKE_BINARY_DIR}")
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  set(ctest_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_groups.cmake)
  add_custom_command(TARGET ${name} POST_BUILD
    BYPRODUCTS ${ctest_file}
    COMMAND ${CMAKE_COMMAND}
            -D "EXECUTABLE=$<TARGET_FILE:${name}>"
            -D "PROGRAM=${name}"
            -D "WORKING_DIRECTORY=${CMAKE_BINARY_DIR}"
            -D "MAX_CASES=${MORVELA_TEST_GROUP_CASES}"
            -D "ALONE=${ARG_ALONE}"
            -D "CTEST_FILE=${ctest_file}"
            -P ${MORVELA_TEST_GROUPS_SCRIPT}
    VERBATIM)
  # A new grouping rule registers the tests again.
  set_property(TARGET ${name} APPEND PROPERTY LINK_DEPENDS ${MORVELA_TEST_GROUPS_SCRIPT})
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_include.cmake)
  file(WRITE ${include_file}
    "if(EXISTS \"${ctest_file}\")\n"
    "  include(\"${ctest_file}\")\n"
    "else()\n"
    "  add_test(${name}_NOT_BUILT ${name}_NOT_BUILT)\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
  set_property(GLOBAL APPEND PROPERTY MORVELA_TEST_TARGETS ${name})
endfunction()

# morvela_bench(NAME SOURCE [DEPS targets...])
#   A Google Benchmark program in the release tree.
function(morvela_bench name source)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  if(NOT MORVELA_BENCH OR NOT benchmark_FOUND)
    return()
  endif()
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_compile_definitions(${name} PRIVATE MORVELA_GAME_DIR="${MORVELA_GAME_DIR}")
  if(TARGET game-assets)
    add_dependencies(${name} game-assets)
  endif()
endfunction()

# morvela_fuzz(NAME SOURCE [DEPS targets...] [INSTRUMENT targets...])
#   A libFuzzer target, only when MORVELA_FUZZ is on. The libraries named by
#   INSTRUMENT get coverage feedback; build fuzz targets by name, since the
#   other programs do not link the fuzzer's runtime.
function(morvela_fuzz name source)
  cmake_parse_arguments(ARG "" "" "DEPS;INSTRUMENT" ${ARGN})
  if(NOT MORVELA_FUZZ)
    return()
  endif()
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  foreach(t ${ARG_INSTRUMENT})
    target_compile_options(${t} PRIVATE -fsanitize=fuzzer-no-link)
  endforeach()
endfunction()
