# Runs one scenario script in a fresh prefs directory and checks the exit code and the log.
include(${CMAKE_CURRENT_LIST_DIR}/ScenarioLog.cmake)
file(REMOVE_RECURSE ${PREFS})
file(MAKE_DIRECTORY ${PREFS})
set(extra ${ARGS})
execute_process(
  COMMAND ${GAME} --headless --script ${SCRIPT} --prefs-dir ${PREFS} ${extra}
  WORKING_DIRECTORY ${PREFS}
  RESULT_VARIABLE code
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
message("${out}")
if(err)
  message("${err}")
endif()
if(NOT "${code}" STREQUAL "${EXPECTED}")
  message(FATAL_ERROR "exit code ${code}, expected ${EXPECTED}")
endif()
chalkdust_check_log("${SCRIPT}" "${err}")
