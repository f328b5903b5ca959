# Turns one page of docs/ into a stand-alone HTML page for the browser:
#   cmake -DCMARK=<cmark-gfm> -DINPUT=<page.md> -DOUTPUT=<page.html> -P markdown_page.cmake
# cmark-gfm renders the Markdown (with tables); this script gives the headings the ids that
# GitHub gives them, so links like placeholders.md#the-thumbnail-table keep working, points links
# between the pages at their .html files, and wraps the body in a page with a title and a style.
cmake_minimum_required(VERSION 3.25)

execute_process(
  COMMAND "${CMARK}" --extension table --extension autolink --extension strikethrough "${INPUT}"
  OUTPUT_VARIABLE body
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmark-gfm failed on ${INPUT}")
endif()

# ";" separates list items in CMake: keep it out of the way while headings are taken as a list.
string(ASCII 1 semicolon)
string(REPLACE ";" "${semicolon}" body "${body}")

function(plain_text html out)
  string(REGEX REPLACE "<[^>]*>" "" text "${html}")
  string(REPLACE "&amp${semicolon}" "&" text "${text}")
  string(REPLACE "&lt${semicolon}" "<" text "${text}")
  string(REPLACE "&gt${semicolon}" ">" text "${text}")
  string(REPLACE "&quot${semicolon}" "\"" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(title "")
set(used_ids "")
string(REGEX MATCHALL "<h[1-6]>[^\n]*</h[1-6]>" headings "${body}")
foreach(heading IN LISTS headings)
  string(REGEX REPLACE "^<h([1-6])>(.*)</h[1-6]>$" "\\1" level "${heading}")
  string(REGEX REPLACE "^<h([1-6])>(.*)</h[1-6]>$" "\\2" inner "${heading}")
  plain_text("${inner}" text)
  if(title STREQUAL "" AND level STREQUAL "1")
    set(title "${inner}")
  endif()
  string(TOLOWER "${text}" id)
  string(REGEX REPLACE "[^a-z0-9 _-]" "" id "${id}")
  string(REPLACE " " "-" id "${id}")
  # A repeated heading gets -1, -2, ... as on GitHub.
  set(unique "${id}")
  set(n 0)
  while("${unique}" IN_LIST used_ids)
    math(EXPR n "${n} + 1")
    set(unique "${id}-${n}")
  endwhile()
  list(APPEND used_ids "${unique}")
  string(REPLACE "${heading}" "<h${level} id=\"${unique}\">${inner}</h${level}>" body "${body}")
endforeach()

string(REGEX REPLACE "href=\"([A-Za-z0-9_.-]+)\\.md([#\"])" "href=\"\\1.html\\2" body "${body}")
string(REPLACE "${semicolon}" ";" body "${body}")
string(REPLACE "${semicolon}" ";" title "${title}")
string(REGEX REPLACE "<[^>]*>" "" title "${title}")

file(WRITE "${OUTPUT}" "<!DOCTYPE html>
<html lang=\"en\">
<head>
<meta charset=\"utf-8\">
<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">
<title>${title} – Lumivo</title>
<style>
body { font-family: system-ui, sans-serif; line-height: 1.5; color: #222; margin: 0; }
main { max-width: 52em; margin: 0 auto; padding: 1em 1.5em 3em; }
h1, h2, h3 { line-height: 1.25; }
h2 { border-bottom: 1px solid #ddd; padding-bottom: .2em; margin-top: 1.8em; }
a { color: #0550ae; }
code, pre { font-family: ui-monospace, \"DejaVu Sans Mono\", monospace; font-size: .92em; }
code { background: #f3f3f3; padding: .1em .3em; border-radius: 3px; }
pre { background: #f6f6f6; border: 1px solid #e2e2e2; padding: .7em 1em; overflow-x: auto; }
pre code { background: none; padding: 0; }
table { border-collapse: collapse; margin: 1em 0; }
th, td { border: 1px solid #d0d0d0; padding: .3em .6em; text-align: left; vertical-align: top; }
th { background: #f0f0f0; }
</style>
</head>
<body>
<main>
${body}</main>
</body>
</html>
")
