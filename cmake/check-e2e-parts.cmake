cmake_minimum_required(VERSION 3.25)
# Fails when a test function, or a row of one, of a real-window test run in parts belongs to no
# part, so that a new one is not left out of the test command unseen.
#   cmake -DPROGRAM=... -DPARTS=<function;function:row;...> -P check-e2e-parts.cmake
set(ENV{QT_QPA_PLATFORM} offscreen)
# One line a row, "Class function row", or "Class function" for a function without rows.
execute_process(COMMAND ${PROGRAM} -datatags OUTPUT_VARIABLE listing RESULT_VARIABLE result
                ERROR_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} -datatags: ${result}")
endif()
string(REGEX REPLACE "[\r\n]+" ";" lines "${listing}")
set(missing)
foreach(line IN LISTS lines)
  if(NOT line MATCHES "^[^ ]+ ([^ ]+)( (.*))?$")
    continue()
  endif()
  set(function ${CMAKE_MATCH_1})
  set(row "${CMAKE_MATCH_3}")
  if(NOT function IN_LIST PARTS AND NOT "${function}:${row}" IN_LIST PARTS)
    list(APPEND missing "${function}:${row}")
  endif()
endforeach()
if(missing)
  list(JOIN missing "\n  " missing)
  message(FATAL_ERROR "in no part of ${PROGRAM}:\n  ${missing}")
endif()
