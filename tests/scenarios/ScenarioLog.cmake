# Included by the scenario runners (cmake -P scripts). chalkdust_check_log(WHAT TEXT) fails the
# run when TEXT, the game's standard error, holds a "chalkdust: error: ..." line, or a
# "chalkdust: warning: ..." line that allowed_warnings.txt does not allow. WHAT names the run
# in the message.
set(CHALKDUST_ALLOWED_WARNINGS ${CMAKE_CURRENT_LIST_DIR}/allowed_warnings.txt)

# The allowed pieces of warning text into `out`; an entry without a reason stops the run.
function(chalkdust_allowed_warnings out)
  file(STRINGS ${CHALKDUST_ALLOWED_WARNINGS} rows ENCODING UTF-8)
  set(allowed "")
  foreach(row IN LISTS rows)
    if(row MATCHES "^#" OR row MATCHES "^[ \t]*$")
      continue()
    endif()
    if(NOT row MATCHES "^(.*[^ ]) # [^ ].*$")
      message(FATAL_ERROR "${CHALKDUST_ALLOWED_WARNINGS}: '${row}' needs ' # ' and a reason "
                          "after the warning's text")
    endif()
    list(APPEND allowed "${CMAKE_MATCH_1}")
  endforeach()
  set(${out} "${allowed}" PARENT_SCOPE)
endfunction()

function(chalkdust_check_log what text)
  chalkdust_allowed_warnings(allowed)
  # A semicolon in a message would split it in CMake's lists; it is put back for the report.
  string(REPLACE ";" "<semicolon>" text "${text}")
  string(REGEX MATCHALL "(^|\n)chalkdust: (error|warning): [^\n]*" lines "${text}")
  set(faults "")
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    if(line MATCHES "^chalkdust: warning: (.*)$")
      set(message_text "${CMAKE_MATCH_1}")
      set(listed FALSE)
      foreach(piece IN LISTS allowed)
        string(FIND "${message_text}" "${piece}" at)
        if(NOT at EQUAL -1)
          set(listed TRUE)
          break()
        endif()
      endforeach()
      if(listed)
        continue()
      endif()
    endif()
    list(APPEND faults "${line}")
  endforeach()
  if(faults)
    # One plain line each (a fatal message would rewrap them), then the verdict.
    foreach(fault IN LISTS faults)
      string(REPLACE "<semicolon>" ";" fault "${fault}")
      message("not allowed: ${fault}")
    endforeach()
    list(LENGTH faults count)
    message(FATAL_ERROR "${what} logged ${count} error(s) or warning(s) not allowed by "
                        "${CHALKDUST_ALLOWED_WARNINGS}")
  endif()
endfunction()
