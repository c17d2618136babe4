# Run after a test program is linked (cmake -P): lists its cases and writes
# the CTest file that registers them in groups, one process per group.
#
# Starting a test program under the sanitizers costs about a fifth of a
# second of processor time before its first case runs, more than most cases
# take, so cases are not run one process each. A group is one test suite
# (PROGRAM.Suite, run with --gtest_filter=Suite.*), or several small suites
# in a row with at most MAX_CASES cases together (PROGRAM.First..Last); a
# suite of more than MAX_CASES cases is dealt round-robin into shards of at
# most that many (PROGRAM.Suite.2of3), so that long tables spread over the
# cores; a suite whose name matches ALONE runs each case in its own process
# (PROGRAM.Suite.Case), for cases that are long by themselves. A failing
# case is named by the test program's own [  FAILED  ] lines, or by the last
# [ RUN      ] line before a crash.
#
# Variables: EXECUTABLE, PROGRAM (the name prefix), WORKING_DIRECTORY,
# MAX_CASES, ALONE (a regular expression, may be empty), CTEST_FILE.

execute_process(
  COMMAND "${EXECUTABLE}" --gtest_list_tests
  WORKING_DIRECTORY "${WORKING_DIRECTORY}"
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE errors
  RESULT_VARIABLE status
  TIMEOUT 60)
if(NOT status EQUAL 0)
  file(REMOVE "${CTEST_FILE}")
  message(FATAL_ERROR "${EXECUTABLE} --gtest_list_tests failed (${status}):\n${listing}${errors}")
endif()

# The listing: "Suite." lines, each followed by its cases indented by two
# spaces; typed and parameterised names carry a "  # ..." comment, dropped
# here with anything that would upset a CMake list.
string(REGEX REPLACE "  #[^\n]*" "" listing "${listing}")
string(REGEX REPLACE "[][;\\\\]" "" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")

set(suites)
set(suite "")
foreach(line IN LISTS lines)
  if(line MATCHES "^  ([^ ]+)$")
    if(suite STREQUAL "")
      continue()
    endif()
    list(APPEND cases_${suite_index} "${suite}.${CMAKE_MATCH_1}")
  elseif(line MATCHES "^([^ ]+)\\.$")
    set(suite "${CMAKE_MATCH_1}")
    list(LENGTH suites suite_index)
    list(APPEND suites "${suite}")
    set(cases_${suite_index})
  endif()
endforeach()

set(content "")
# One ctest test: NAME runs the program with FILTER. CASES (its number of
# cases, three full groups' for a case alone) gives its COST, an estimate of
# its seconds at a quarter of a second a case, so that the longer groups
# start first (CTest counts it with the times it measures later, so it
# should be near a real time).
macro(add_group name filter cases)
  math(EXPR seconds "(${cases} + 3) / 4")
  string(APPEND content
    "add_test([==[${name}]==] [==[${EXECUTABLE}]==] [==[--gtest_filter=${filter}]==])\n"
    "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${WORKING_DIRECTORY}]==] COST ${seconds} LABELS [==[${PROGRAM}]==])\n")
endmacro()

# Whole suites that are small together wait in a bin of at most MAX_CASES
# cases, run as one group: PROGRAM.Suite alone, PROGRAM.First..Last for
# several suites in a row.
set(bin_first "")
set(bin_last "")
set(bin_filter "")
set(bin_size 0)
macro(flush_bin)
  if(NOT bin_first STREQUAL "")
    if(bin_first STREQUAL bin_last)
      add_group("${PROGRAM}.${bin_first}" "${bin_filter}" ${bin_size})
    else()
      add_group("${PROGRAM}.${bin_first}..${bin_last}" "${bin_filter}" ${bin_size})
    endif()
  endif()
  set(bin_first "")
  set(bin_last "")
  set(bin_filter "")
  set(bin_size 0)
endmacro()

set(index 0)
foreach(suite IN LISTS suites)
  set(cases ${cases_${index}})
  math(EXPR index "${index} + 1")
  list(LENGTH cases count)
  if(count EQUAL 0)
    continue()
  endif()
  if(NOT ALONE STREQUAL "" AND suite MATCHES "${ALONE}")
    # Long by itself: started before the groups.
    math(EXPR alone_cases "3 * ${MAX_CASES}")
    foreach(case IN LISTS cases)
      add_group("${PROGRAM}.${case}" "${case}" ${alone_cases})
    endforeach()
  elseif(count LESS_EQUAL MAX_CASES)
    math(EXPR together "${bin_size} + ${count}")
    if(together GREATER MAX_CASES)
      flush_bin()
    endif()
    if(bin_first STREQUAL "")
      set(bin_first "${suite}")
      set(bin_filter "${suite}.*")
    else()
      string(APPEND bin_filter ":${suite}.*")
    endif()
    set(bin_last "${suite}")
    math(EXPR bin_size "${bin_size} + ${count}")
  else()
    math(EXPR shards "(${count} + ${MAX_CASES} - 1) / ${MAX_CASES}")
    math(EXPR last "${shards} - 1")
    foreach(shard RANGE ${last})
      set(filter "")
      set(size 0)
      set(i ${shard})
      while(i LESS count)
        list(GET cases ${i} case)
        if(filter STREQUAL "")
          set(filter "${case}")
        else()
          string(APPEND filter ":${case}")
        endif()
        math(EXPR size "${size} + 1")
        math(EXPR i "${i} + ${shards}")
      endwhile()
      math(EXPR number "${shard} + 1")
      add_group("${PROGRAM}.${suite}.${number}of${shards}" "${filter}" ${size})
    endforeach()
  endif()
endforeach()

flush_bin()

file(WRITE "${CTEST_FILE}" "${content}")
