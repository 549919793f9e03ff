# Writes a script of random input (seeded, so every run tests the same minute), records it in
# the school, replays the recording, and compares the two final dumps.
include(${CMAKE_CURRENT_LIST_DIR}/../ScenarioLog.cmake)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/prefs-a ${WORK}/prefs-b)

# No "y": it would leave a paused school for the menu, and the minute is meant for the school.
set(buttons Fire1 Run "Look Behind" Pause space return 1 2 3 w a s d n e)
set(axes Forward Strafe "Mouse X")
string(RANDOM LENGTH 1 ALPHABET 0 RANDOM_SEED 20261223 unused)
set(script "")
foreach(step RANGE 1 120)
  string(RANDOM LENGTH 1 ALPHABET 0123456 kind)
  string(RANDOM LENGTH 2 ALPHABET 0123456789 number)
  math(EXPR index "${number} % 15")
  list(GET buttons ${index} button)
  math(EXPR axisIndex "${number} % 3")
  list(GET axes ${axisIndex} axis)
  math(EXPR value "${number} - 50")
  if(kind STREQUAL "0" OR kind STREQUAL "1")
    string(APPEND script "press \"${button}\"\n")
  elseif(kind STREQUAL "2")
    string(APPEND script "hold \"${button}\"\n")
  elseif(kind STREQUAL "3")
    string(APPEND script "release \"${button}\"\n")
  elseif(kind STREQUAL "4")
    string(APPEND script "axis \"${axis}\" 0.${number}\n")
  elseif(kind STREQUAL "5")
    string(APPEND script "type \"${number}\"\n")
  else()
    string(APPEND script "touch ${number}0 ${number}\n")
  endif()
  string(APPEND script "wait 0.5\n")
endforeach()
file(WRITE ${WORK}/random.txt "${script}dump ${WORK}/a.json\n")
file(WRITE ${WORK}/after-replay.txt "dump ${WORK}/b.json\n")

set(start --headless --scene School --mode story --seed 7)
execute_process(
  COMMAND ${GAME} ${start} --prefs-dir ${WORK}/prefs-a --script ${WORK}/random.txt
          --record ${WORK}/minute.replay
  RESULT_VARIABLE recorded OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT recorded EQUAL 0)
  message(FATAL_ERROR "recording failed (${recorded}):\n${out}\n${err}")
endif()
chalkdust_check_log("the recording" "${err}")
# The replaying game has prefs of its own; the replay runs on the recording's and leaves these
# as they were, byte for byte.
set(own "# mine\nfloat \"MouseSensitivity\" 5\nint \"HighBooks\" 2\n")
file(WRITE ${WORK}/prefs-b/prefs "${own}")
execute_process(
  COMMAND ${GAME} --headless --prefs-dir ${WORK}/prefs-b --replay ${WORK}/minute.replay
          --script ${WORK}/after-replay.txt
  RESULT_VARIABLE replayed OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT replayed EQUAL 0)
  message(FATAL_ERROR "replay failed (${replayed}):\n${out}\n${err}")
endif()
chalkdust_check_log("the replay" "${err}")
file(READ ${WORK}/prefs-b/prefs after)
if(NOT after STREQUAL own)
  message(FATAL_ERROR "the replay changed the stored prefs:\n${after}")
endif()
file(READ ${WORK}/a.json a)
file(READ ${WORK}/b.json b)
if(NOT a STREQUAL b)
  execute_process(COMMAND diff ${WORK}/a.json ${WORK}/b.json OUTPUT_VARIABLE difference)
  message(FATAL_ERROR "the replay ended in another state:\n${difference}")
endif()
message("recorded and replayed one minute: identical dumps")
