# cmake -P VoiceLine.cmake -DLINE=<id>.line -DOUT=<id>.wav -DWORK=<dir> -DSYNTH=<chalkdust_synth>
#                          [-DESPEAK=<espeak-ng>] [-DSOX=<sox>]
# Speaks one voice line. A .line file holds five lines: espeak voice, pitch, speed, sox effects,
# text. Without ESPEAK (the build chose placeholders) a short tone of about the line's length
# stands in for it; without SOX the line stays unshaped. A tool that is given and fails fails
# the line, and with it the build: a placeholder is never shipped by accident.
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

function(write_placeholder)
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
endfunction()

if(NOT ESPEAK)
  write_placeholder()
  return()
endif()
if(NOT EXISTS "${ESPEAK}")
  message(FATAL_ERROR "${id}: ${ESPEAK} has gone missing since configure: install espeak-ng, "
                      "or configure with -DCHALKDUST_SPEAK=OFF for placeholder tones")
endif()
execute_process(COMMAND "${ESPEAK}" -v "${voice}" -p "${pitch}" -s "${speed}" -f "${textFile}" -w "${rawFile}"
                RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${id}: espeak-ng failed (${result}): ${errors}")
endif()

if(NOT SOX)
  file(RENAME "${rawFile}" "${OUT}")
  return()
endif()
if(NOT EXISTS "${SOX}")
  message(FATAL_ERROR "${id}: ${SOX} has gone missing since configure: install sox, "
                      "or configure with -DCHALKDUST_USE_SOX=OFF for unshaped voices")
endif()
separate_arguments(effectList UNIX_COMMAND "${effects}")
# Quieter first so the effects do not clip, then normalise, trim the silence at both ends and
# leave a short breath so queued lines do not run into each other.
execute_process(COMMAND "${SOX}" -R -V1 "${rawFile}" -r 11025 -b 16 -c 1 "${OUT}"
                        gain -8 ${effectList} norm -1
                        silence 1 0.01 0.3% reverse silence 1 0.01 0.3% reverse pad 0.02 0.05
                RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  file(REMOVE "${OUT}")
  message(FATAL_ERROR "${id}: sox failed (${result}) with the effects '${effects}': ${errors}")
endif()
file(REMOVE "${rawFile}")
