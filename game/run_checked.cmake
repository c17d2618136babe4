# Runs one command and passes only when it ends with the expected exit
# status AND its output matches: ctest's PASS_REGULAR_EXPRESSION alone would
# ignore the status, so a runner that prints its summary and then crashes
# while shutting down would pass.
#
#   cmake -DSTATUS=0 "-DPASS=flips=30 exit=0 " [-DFRESH=ON] -P run_checked.cmake -- COMMAND [ARG...]
#
# STATUS: the exit status the command must end with. PASS: a regular
# expression its output (stdout and stderr together) must match. FRESH:
# removes the save and settings files of the working folder first, so that
# every run starts as a first start, whatever an earlier run left.
# The output is passed on, so ctest's FAIL_REGULAR_EXPRESSION still sees it.
# The command is written as bracket arguments: a list would drop an empty
# argument, and a refusal of "" must get one.
set(command)
set(seen_separator FALSE)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE ${last})
  if(seen_separator)
    string(APPEND command " [==[${CMAKE_ARGV${i}}]==]")
  elseif(CMAKE_ARGV${i} STREQUAL "--")
    set(seen_separator TRUE)
  endif()
endforeach()
if(command STREQUAL "")
  message(FATAL_ERROR "run_checked: no command after --")
endif()
if(NOT DEFINED STATUS OR NOT DEFINED PASS)
  message(FATAL_ERROR "run_checked: STATUS and PASS are required")
endif()

if(FRESH)
  file(REMOVE save.dat setting.dat KeyConfig.ini)
endif()

cmake_language(EVAL CODE
  "execute_process(COMMAND ${command} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)")
message("${output}")

set(faults)
if(NOT status STREQUAL "${STATUS}")
  list(APPEND faults "exit status ${status}, expected ${STATUS}")
endif()
if(NOT output MATCHES "${PASS}")
  list(APPEND faults "the output does not match \"${PASS}\"")
endif()
if(faults)
  list(JOIN faults "; " text)
  message(FATAL_ERROR "run_checked: ${text}")
endif()
