# Turns a manual page written in Markdown into a compressed man page:
#   cmake -DCMARK=<cmark-gfm> -DGZIP=<gzip> -DINPUT=<page.md> -DOUTPUT=<page.1.gz>
#         -DNAME=<program> -DSECTION=1 -DVERSION=<x.y.z> -P manual_page.cmake
# cmark-gfm writes the body in man format; the title line (.TH) with the program's name and
# version goes on top. gzip -n leaves name and time out, so the same page gives the same bytes.
cmake_minimum_required(VERSION 3.25)

execute_process(
  COMMAND "${CMARK}" --to man "${INPUT}"
  OUTPUT_VARIABLE body
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmark-gfm failed on ${INPUT}")
endif()

string(TOUPPER "${NAME}" title)
string(REGEX REPLACE "\\.gz$" "" page "${OUTPUT}")
file(WRITE "${page}" ".TH \"${title}\" \"${SECTION}\" \"\" \"Lumivo ${VERSION}\" \"User Commands\"\n${body}")
execute_process(
  COMMAND "${GZIP}" -9 -n -f "${page}"
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "gzip failed on ${page}")
endif()
