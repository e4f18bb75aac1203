# Shared by the check drivers: runs a cmake script and compares its outcome with a case.
#   expect_script(<what> <script> <ok: TRUE|FALSE> <regex the output must match> -D...)
# The output, on one line, is left in <what>_output.
function(expect_script what script ok regex)
  execute_process(COMMAND ${CMAKE_COMMAND} ${ARGN} -P ${script}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(all "${out}${err}")
  if(ok AND NOT rc EQUAL 0)
    message(SEND_ERROR "${what}: expected success, got ${rc}:\n${all}")
  elseif(NOT ok AND rc EQUAL 0)
    message(SEND_ERROR "${what}: expected a failure, the script succeeded:\n${all}")
  endif()
  # The message is wrapped by cmake; compare it as one line.
  string(REGEX REPLACE "[ \t\r\n]+" " " flat "${all}")
  if(NOT regex STREQUAL "" AND NOT flat MATCHES "${regex}")
    message(SEND_ERROR "${what}: the output does not match '${regex}':\n${all}")
  endif()
  set(${what}_output "${flat}" PARENT_SCOPE)
endfunction()
