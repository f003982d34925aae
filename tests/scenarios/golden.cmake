# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one scenario twice in a fresh working directory and compares the output
# with the committed golden file; the second run must give the same bytes,
# so a seeded scenario is also a check that it repeats.
#
#   cmake -DTREIBER=... -DSZENARIO=... -DGOLDEN=... -DARBEIT=... -P golden.cmake
#
# With the environment variable KELTOSAR_GOLDENS_SCHREIBEN set, the output is
# written to the golden file instead; only for an intended rule change.

foreach(pflicht TREIBER SZENARIO GOLDEN ARBEIT)
  if(NOT DEFINED ${pflicht})
    message(FATAL_ERROR "golden.cmake needs -D${pflicht}=...")
  endif()
endforeach()

file(REMOVE_RECURSE "${ARBEIT}")
file(MAKE_DIRECTORY "${ARBEIT}")

foreach(lauf 1 2)
  execute_process(
    COMMAND "${TREIBER}" "${SZENARIO}"
    WORKING_DIRECTORY "${ARBEIT}"
    OUTPUT_FILE "${ARBEIT}/ausgabe${lauf}.json"
    ERROR_VARIABLE fehlertext
    RESULT_VARIABLE ergebnis)
  if(NOT ergebnis STREQUAL "0")
    message(FATAL_ERROR "the driver failed (${ergebnis}) on ${SZENARIO}:\n${fehlertext}")
  endif()
endforeach()

execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${ARBEIT}/ausgabe1.json" "${ARBEIT}/ausgabe2.json"
                RESULT_VARIABLE verschieden)
if(NOT verschieden EQUAL 0)
  message(FATAL_ERROR "two runs of ${SZENARIO} gave different output: see ${ARBEIT}")
endif()

if(DEFINED ENV{KELTOSAR_GOLDENS_SCHREIBEN})
  file(COPY_FILE "${ARBEIT}/ausgabe1.json" "${GOLDEN}")
  message(STATUS "golden file written: ${GOLDEN}")
  return()
endif()

if(NOT EXISTS "${GOLDEN}")
  message(FATAL_ERROR "no golden file ${GOLDEN}; the output is in ${ARBEIT}/ausgabe1.json")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${GOLDEN}" "${ARBEIT}/ausgabe1.json"
                RESULT_VARIABLE verschieden)
if(NOT verschieden EQUAL 0)
  find_program(DIFF_PROGRAMM diff)
  if(DIFF_PROGRAMM)
    execute_process(COMMAND "${DIFF_PROGRAMM}" -u "${GOLDEN}" "${ARBEIT}/ausgabe1.json" OUTPUT_VARIABLE unterschied)
  else()
    file(READ "${ARBEIT}/ausgabe1.json" unterschied)
    set(unterschied "output:\n${unterschied}")
  endif()
  message(FATAL_ERROR "the output of ${SZENARIO} differs from ${GOLDEN}:\n${unterschied}")
endif()
