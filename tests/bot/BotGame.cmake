# Runs a bot game with ARGS and checks what it printed: every line of EXPECT appears, the game
# exits with 0, and nothing is logged as an error or a warning.
#   cmake -DGAME=chalkdust "-DARGS=--headless;--bot;..." "-DEXPECT=bot: use ;bot: result: " -P
execute_process(COMMAND ${GAME} ${ARGS} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the bot game exited with ${code}\n${out}\n${err}")
endif()
foreach(expected IN LISTS EXPECT)
  string(FIND "${out}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the bot never printed \"${expected}\":\n${out}")
  endif()
endforeach()
if(err MATCHES "chalkdust: (error|warning):")
  message(FATAL_ERROR "the bot game logged a fault:\n${err}")
endif()
