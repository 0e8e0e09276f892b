cmake_minimum_required(VERSION 3.25)
# Writes the CTest tests of a built QtTest program as the program itself lists them, so that no
# list of its functions is kept by hand (CMake's gtest_discover_tests does the same for
# GoogleTest):
#   cmake -DPROGRAM=... -DNAME=... -DRUNNER=<command;...> -DENVIRONMENT=<VAR=value;...>
#         -DCOST=... [-DROWS=ON] -DOUTPUT=... -P discover.cmake
# Each function is a test of its own, NAME.function, which runs `RUNNER... PROGRAM function`.
# With ROWS, a function with a table is one test a row instead, NAME.function:row (spaces in the
# row's name written as _), which runs `... PROGRAM function:row`. So every one of them can run
# beside the others. QtTest lists both without a display, on its offscreen platform.
set(ENV{QT_QPA_PLATFORM} offscreen)

function(listing option out)
  execute_process(COMMAND ${PROGRAM} ${option} OUTPUT_VARIABLE text ERROR_VARIABLE errors
                  RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} ${option} ended with ${result}:\n${errors}")
  endif()
  if(text MATCHES ";")
    message(FATAL_ERROR "${PROGRAM} ${option}: a name with a semicolon, which CTest would split")
  endif()
  string(REGEX REPLACE "[\r\n]+" ";" lines "${text}")
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

# "function()", one a line.
listing(-functions functions)
# "Class function row", one a row, or "Class function" for a function without a table.
if(ROWS)
  listing(-datatags rows)
endif()

set(script "# Written by discover.cmake from ${PROGRAM}: do not edit.\n")
set(count 0)
foreach(line IN LISTS functions)
  if(NOT line MATCHES "^([A-Za-z_][A-Za-z0-9_]*)\\(\\)$")
    continue()
  endif()
  set(function ${CMAKE_MATCH_1})
  set(selectors)
  if(ROWS)
    foreach(row IN LISTS rows)
      if(row MATCHES "^[^ ]+ ${function} (.+)$")
        set(tag "${CMAKE_MATCH_1}")
        if(tag MATCHES "__global__")
          message(FATAL_ERROR "${PROGRAM}: rows of a global table are not run one by one")
        endif()
        list(APPEND selectors "${function}:${tag}")
      endif()
    endforeach()
  endif()
  if(NOT selectors)
    set(selectors ${function})
  endif()
  foreach(selector IN LISTS selectors)
    string(REPLACE " " "_" test "${NAME}.${selector}")
    set(command)
    foreach(word IN LISTS RUNNER ITEMS ${PROGRAM} "${selector}")
      string(APPEND command " [==[${word}]==]")
    endforeach()
    string(APPEND script "add_test([==[${test}]==]${command})\n"
           "set_tests_properties([==[${test}]==] PROPERTIES LABELS e2e TIMEOUT 300 COST ${COST}")
    if(ENVIRONMENT)
      string(APPEND script " ENVIRONMENT [==[${ENVIRONMENT}]==]")
    endif()
    string(APPEND script ")\n")
    math(EXPR count "${count} + 1")
  endforeach()
endforeach()
if(count EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} -functions listed no test function")
endif()
file(WRITE ${OUTPUT} "${script}")
