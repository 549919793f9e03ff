# Runs a scenario, then reads the preferences file it left on disk.
include(${CMAKE_CURRENT_LIST_DIR}/../ScenarioLog.cmake)
file(REMOVE_RECURSE ${PREFS})
file(MAKE_DIRECTORY ${PREFS})
execute_process(
  COMMAND ${GAME} --headless --script ${SCRIPT} --prefs-dir ${PREFS} ${ARGS}
  WORKING_DIRECTORY ${PREFS}
  RESULT_VARIABLE code
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
message("${out}${err}")
if(NOT "${code}" STREQUAL "0")
  message(FATAL_ERROR "exit code ${code}, expected 0")
endif()
chalkdust_check_log("${SCRIPT}" "${err}")
file(GLOB stored ${PREFS}/*)
if(NOT stored)
  message(FATAL_ERROR "no preferences file in ${PREFS}")
endif()
list(GET stored 0 file)
file(READ ${file} text)
foreach(line IN LISTS EXPECT_LINES)
  string(FIND "${text}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${file} lacks '${line}':\n${text}")
  endif()
endforeach()
