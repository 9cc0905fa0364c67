# Runs CLI (under EMULATOR) once per settings text of CASES and compares the
# world codes it prints with EXPECTED.
file(STRINGS ${CASES} cases)
set(made "")
foreach(settings IN LISTS cases)
  execute_process(COMMAND ${EMULATOR} ${CLI} build --settings=${settings} --seed 12345 --count 5
                  OUTPUT_VARIABLE worlds RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "hexwright-cli build --settings=${settings} ended with ${status}")
  endif()
  string(APPEND made "${worlds}")
endforeach()
# Windows ends its lines with a carriage return too.
string(REPLACE "\r" "" made "${made}")
file(READ ${EXPECTED} expected)
if(NOT made STREQUAL expected)
  message(FATAL_ERROR "Other worlds than the native build's:\n${made}")
endif()
