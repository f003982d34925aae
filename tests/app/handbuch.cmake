# SPDX-License-Identifier: GPL-3.0-or-later
# Reads the printed manual back with poppler's tools and checks what a reader
# relies on: every chapter of the help is in it, the contents name the page
# each chapter starts on, no page reference is left open, and the German
# letters and quotation marks survived into the PDF's text.
#   cmake -DPDF=Handbuch.pdf -DHILFE=docs/hilfe -P handbuch.cmake

find_program(PDFINFO pdfinfo)
find_program(PDFTOTEXT pdftotext)
if(NOT PDFINFO OR NOT PDFTOTEXT)
  message(FATAL_ERROR "pdfinfo and pdftotext are missing: install poppler-utils (tools/setup.sh does)")
endif()

function(seitentext von bis ergebnis)
  execute_process(COMMAND ${PDFTOTEXT} -layout -f ${von} -l ${bis} ${PDF} -
    OUTPUT_VARIABLE text RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "pdftotext failed on pages ${von} to ${bis}")
  endif()
  set(${ergebnis} "${text}" PARENT_SCOPE)
endfunction()

execute_process(COMMAND ${PDFINFO} ${PDF} OUTPUT_VARIABLE info RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT info MATCHES "Pages: +([0-9]+)")
  message(FATAL_ERROR "pdfinfo cannot read ${PDF}")
endif()
set(seiten ${CMAKE_MATCH_1})
if(seiten LESS 20)
  message(FATAL_ERROR "the manual has only ${seiten} pages")
endif()

seitentext(1 ${seiten} alles)
foreach(zeichen "„" "“" "–" "ß" "ä" "ö" "ü" "Ä")
  string(FIND "${alles}" "${zeichen}" wo)
  if(wo EQUAL -1)
    message(FATAL_ERROR "the manual's text has no ${zeichen}: fonts or encoding are broken")
  endif()
endforeach()
if(alles MATCHES "S\\. 00")
  message(FATAL_ERROR "a page reference in the manual found no page")
endif()

# The contents fill the pages between the title page and the first chapter.
seitentext(2 4 inhalt)
file(GLOB seitenDateien ${HILFE}/*.html)
list(LENGTH seitenDateien anzahl)
if(anzahl LESS 10)
  message(FATAL_ERROR "only ${anzahl} help pages in ${HILFE}")
endif()
foreach(datei ${seitenDateien})
  file(READ ${datei} html)
  # Titles and headings are plain words: no character of a regex in them.
  if(NOT html MATCHES "<title>([^<]+)</title>")
    message(FATAL_ERROR "${datei} has no title")
  endif()
  set(titel "${CMAKE_MATCH_1}")
  if(NOT html MATCHES "<h1>([^<]+)</h1>")
    message(FATAL_ERROR "${datei} has no heading")
  endif()
  set(ueberschrift "${CMAKE_MATCH_1}")
  if(NOT inhalt MATCHES "\n *${titel} +([0-9]+)\n")
    message(FATAL_ERROR "the contents do not list \"${titel}\" with a page")
  endif()
  set(seite ${CMAKE_MATCH_1})

  # The chapter starts on that page: its heading stands there first, under a
  # running head that names it, and not on the page before.
  seitentext(${seite} ${seite} hier)
  if(NOT hier MATCHES "^[^\n]*Keltosar – Handbuch +${titel}\n[ \n]*${ueberschrift}\n")
    message(FATAL_ERROR "page ${seite} does not begin the chapter \"${titel}\"")
  endif()
  math(EXPR vorher "${seite} - 1")
  seitentext(${vorher} ${vorher} davor)
  if(davor MATCHES "\n${ueberschrift}[ 0-9]*\n")
    message(FATAL_ERROR "the heading \"${ueberschrift}\" stands on page ${vorher} already")
  endif()
endforeach()
