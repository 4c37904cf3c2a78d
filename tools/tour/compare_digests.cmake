# Runs the tour into OUT and compares the digests it writes with EXPECTED, naming every
# picture that differs, is new or is missing.
#   cmake -DTOUR=<tour> -DGAME=<game folder> -DOUT=<folder> -DEXPECTED=<digests.txt> -P compare_digests.cmake

cmake_minimum_required(VERSION 3.25)  # if(IN_LIST) in script mode

foreach(var TOUR GAME OUT EXPECTED)
  if(NOT ${var})
    message(FATAL_ERROR "usage: cmake -DTOUR=.. -DGAME=.. -DOUT=.. -DEXPECTED=.. -P compare_digests.cmake")
  endif()
endforeach()

file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${TOUR} ${GAME} ${OUT} RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the tour failed (${result}): ${errors}")
endif()

file(STRINGS ${EXPECTED} expected)
file(STRINGS ${OUT}/digests.txt actual)
# A line is "name digest": the names alone tell a changed picture from a new or missing one.
list(TRANSFORM expected REPLACE " .*" "" OUTPUT_VARIABLE expected_names)
list(TRANSFORM actual REPLACE " .*" "" OUTPUT_VARIABLE actual_names)
set(faults "")
foreach(line ${expected})
  string(REGEX REPLACE " .*" "" name "${line}")
  if(NOT name IN_LIST actual_names)
    list(APPEND faults "${name}: missing")
  elseif(NOT line IN_LIST actual)
    list(APPEND faults "${name}: not as before")
  endif()
endforeach()
foreach(name ${actual_names})
  if(NOT name IN_LIST expected_names)
    list(APPEND faults "${name}: new picture")
  endif()
endforeach()
if(NOT expected STREQUAL actual AND NOT faults)
  list(APPEND faults "the pictures come in another order")
endif()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "tour pictures changed (see ${OUT}):\n  ${text}")
endif()
list(LENGTH actual count)
message(STATUS "${count} tour pictures as before")
