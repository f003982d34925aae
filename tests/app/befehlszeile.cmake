# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the game itself with a command line and an environment and checks
# what it answers before any window: exit status, standard output and
# standard error.
#   cmake -DPROGRAMM=path/to/keltosar -DFALL=name -DVERSION=x.y.z -P befehlszeile.cmake

# No display of any kind unless the case names one.
set(ohne --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM --unset=XDG_DATA_HOME --unset=QT_DEBUG_PLUGINS)
string(RANDOM LENGTH 8 zufall)
set(laufzeit "${CMAKE_CURRENT_BINARY_DIR}/befehlszeile-${FALL}-${zufall}")
file(MAKE_DIRECTORY "${laufzeit}")
set(umgebung XDG_RUNTIME_DIR=${laufzeit} HOME=${laufzeit})

if(FALL STREQUAL "version")
  set(argumente --version)
  set(status 0)
  set(aus "^Keltosar ${VERSION}\n$")
  set(fehler "^$")
elseif(FALL STREQUAL "hilfe")
  set(argumente --help)
  set(status 0)
  set(aus "^Keltosar ${VERSION} – .*Aufruf / usage: keltosar \\[--help \\| --version\\].*${laufzeit}/.local/share/keltosar\n$")
  set(fehler "^$")
elseif(FALL STREQUAL "ohne_anzeige")
  set(argumente "")
  set(status 1)
  set(aus "^$")
  set(fehler "^Keltosar: Keine grafische Anzeige gefunden [^\n]* / No graphical display found [^\n]*\n$")
elseif(FALL STREQUAL "anzeige_weg")
  # A display that is named but not there: Qt gives up inside its start;
  # the game must turn that into its one line, not an abort.
  list(APPEND umgebung DISPLAY=:4711)
  set(argumente "")
  set(status 1)
  set(aus "^$")
  set(fehler "^Keltosar: Die grafische Anzeige „:4711“ ist nicht erreichbar [^\n]* / The display \":4711\" cannot be reached[^\n]*\n$")
elseif(FALL STREQUAL "anzeige_weg_erklaert")
  # Asked why, Qt's own account comes first and the game's line still last.
  list(APPEND umgebung DISPLAY=:4711 QT_DEBUG_PLUGINS=1)
  set(argumente "")
  set(status 1)
  set(aus "^$")
  set(fehler "could not connect to display :4711\n.*no Qt platform plugin could be initialized.*\nKeltosar: Die grafische Anzeige „:4711“ ist nicht erreichbar [^\n]*\n$")
elseif(FALL STREQUAL "unbekannt")
  list(APPEND umgebung QT_QPA_PLATFORM=offscreen)
  set(argumente --gibt-es-nicht)
  set(status 2)
  set(aus "^$")
  set(fehler "Keltosar: Unbekannte Angabe „--gibt-es-nicht“[^\n]*\n$")
else()
  message(FATAL_ERROR "unknown case ${FALL}")
endif()

execute_process(
  COMMAND ${CMAKE_COMMAND} -E env ${ohne} ${umgebung} ${PROGRAMM} ${argumente}
  WORKING_DIRECTORY "${laufzeit}"
  RESULT_VARIABLE ergebnis
  OUTPUT_VARIABLE ausgabe
  ERROR_VARIABLE fehlerausgabe
  TIMEOUT 20)
file(REMOVE_RECURSE "${laufzeit}")

set(gut TRUE)
if(NOT ergebnis STREQUAL "${status}")
  set(gut FALSE)
endif()
if(NOT ausgabe MATCHES "${aus}")
  set(gut FALSE)
endif()
if(NOT fehlerausgabe MATCHES "${fehler}")
  set(gut FALSE)
endif()
if(NOT gut)
  message(FATAL_ERROR "keltosar ${argumente} (${FALL}):\n"
    "status ${ergebnis}, expected ${status}\n"
    "stdout: [${ausgabe}]\n  expected to match [${aus}]\n"
    "stderr: [${fehlerausgabe}]\n  expected to match [${fehler}]")
endif()
