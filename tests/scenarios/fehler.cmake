# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a scenario that must be refused: exit code 1, nothing on standard
# output, and a message on standard error that contains ERWARTET.
#
#   cmake -DTREIBER=... -DSZENARIO=... -DERWARTET=... -DARBEIT=... -P fehler.cmake

file(REMOVE_RECURSE "${ARBEIT}")
file(MAKE_DIRECTORY "${ARBEIT}")
execute_process(
  COMMAND "${TREIBER}" "${SZENARIO}"
  WORKING_DIRECTORY "${ARBEIT}"
  OUTPUT_VARIABLE ausgabe
  ERROR_VARIABLE fehlertext
  RESULT_VARIABLE ergebnis)

# A crash shows as a signal name here, never as 1.
if(NOT ergebnis STREQUAL "1")
  message(FATAL_ERROR "expected exit code 1, got '${ergebnis}'\nstderr: ${fehlertext}\nstdout: ${ausgabe}")
endif()
if(NOT ausgabe STREQUAL "")
  message(FATAL_ERROR "a refused scenario printed output:\n${ausgabe}")
endif()
string(FIND "${fehlertext}" "${ERWARTET}" stelle)
if(stelle EQUAL -1)
  message(FATAL_ERROR "stderr lacks '${ERWARTET}':\n${fehlertext}")
endif()
message(STATUS "refused as expected: ${fehlertext}")
