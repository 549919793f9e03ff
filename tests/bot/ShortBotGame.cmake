# Runs a short bot game and checks what it printed: the menus passed, notebooks walked to and
# used, at least one task answered right, the result line, and no error or warning.
execute_process(
  COMMAND ${GAME} --headless --bot --seed 3 --mode story --seconds 40
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the bot game exited with ${code}\n${out}\n${err}")
endif()
foreach(expected
    "bot: choose story on the menu"
    "bot: walk to Notebook_"
    "bot: use Notebook_"
    "bot: notebooks 1, schoolworks 0"
    "bot: answer "
    "bot: result: ")
  string(FIND "${out}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the bot never printed \"${expected}\":\n${out}")
  endif()
endforeach()
if(err MATCHES "chalkdust: (error|warning):")
  message(FATAL_ERROR "the bot game logged a fault:\n${err}")
endif()
