# cmake -P VoiceLine.cmake -DLINE=<id>.line -DOUT=<id>.wav -DWORK=<dir> [-DESPEAK=..] [-DSOX=..] -DSYNTH=..
# Speaks one voice line. A .line file holds: espeak voice, pitch, speed, sox effects, text.
file(STRINGS "${LINE}" fields)
list(GET fields 0 voice)
list(GET fields 1 pitch)
list(GET fields 2 speed)
list(GET fields 3 effects)
list(GET fields 4 text)
get_filename_component(id "${LINE}" NAME_WE)
set(textFile "${WORK}/${id}.txt")
set(rawFile "${WORK}/${id}.raw.wav")
file(WRITE "${textFile}" "${text}\n")

if(NOT ESPEAK)
  string(LENGTH "${text}" chars)
  math(EXPR ms "300 + ${chars} * 30")
  if(ms GREATER 3000)
    set(ms 3000)
  endif()
  execute_process(COMMAND "${SYNTH}" placeholder "${ms}" "${OUT}" "${WORK}/${id}.meta"
                  RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${id}: the placeholder tone failed")
  endif()
  return()
endif()

set(target "${rawFile}")
if(NOT SOX)
  set(target "${OUT}")
endif()
execute_process(COMMAND "${ESPEAK}" -v "${voice}" -p "${pitch}" -s "${speed}" -f "${textFile}" -w "${target}"
                RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${id}: espeak-ng failed: ${errors}")
endif()
if(SOX)
  separate_arguments(effectList UNIX_COMMAND "${effects}")
  execute_process(COMMAND "${SOX}" -R -V1 "${rawFile}" -r 11025 -b 16 -c 1 "${OUT}"
                          gain -8 ${effectList} norm -1
                          silence 1 0.01 0.3% reverse silence 1 0.01 0.3% reverse pad 0.02 0.05
                  RESULT_VARIABLE result ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${id}: sox failed: ${errors}")
  endif()
  file(REMOVE "${rawFile}")
endif()
