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

# morvela_tests(NAME [DEPS targets...])
#   One test program of every tests/*_test.cpp of the folder, registered with
#   CTest. Tests find the stand-in assets at MORVELA_GAME_DIR and the source
#   tree at MORVELA_SOURCE_DIR.
function(morvela_tests name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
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
  gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_BINARY_DIR} DISCOVERY_TIMEOUT 60)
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
