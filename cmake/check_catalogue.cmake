# cmake -DLUPDATE=<lupdate> -DOPTIONS="<lupdate options>" -DSOURCES=<src folder>
#       -DCATALOGUE=<lumivo_en.ts> -DWORK=<scratch folder> -P check_catalogue.cmake
#
# Runs lupdate over the sources into a copy of the catalogue and fails, naming the texts, when
# it finds one that is new (no translation yet), vanished from the sources, or unfinished. The
# catalogue itself stays as it is; update_translations brings it up to date.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
get_filename_component(name ${CATALOGUE} NAME)
set(copy ${WORK}/${name})
file(COPY_FILE ${CATALOGUE} ${copy})
separate_arguments(options UNIX_COMMAND "${OPTIONS}")
execute_process(COMMAND ${LUPDATE} ${options} -I ${SOURCES} ${SOURCES} -ts ${copy}
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed:\n${output}")
endif()

# Each message of the updated copy; lupdate marks a new text "unfinished" and a text the sources
# no longer have "vanished" (or "obsolete" once someone confirmed it gone).
file(READ ${copy} catalogue)
# A semicolon would split CMake's list of matches (entities such as &quot; have one), and a
# carriage return in a text is an element of its own.
string(REPLACE ";" "@SEMICOLON@" catalogue "${catalogue}")
string(REPLACE "<byte value=\"xd\"/>" "\\r" catalogue "${catalogue}")
string(REGEX MATCHALL
       "<message[^>]*>[^<]*<source>[^<]*</source>[^<]*(<[a-z]+>[^<]*</[a-z]+>[^<]*)*<translation[^>]*>"
       messages "${catalogue}")
set(problems "")
foreach(message IN LISTS messages)
  if(message MATCHES "type=\"(unfinished|vanished|obsolete)\"")
    set(kind ${CMAKE_MATCH_1})
    string(REGEX MATCH "<source>([^<]*)</source>" source "${message}")
    string(REPLACE "@SEMICOLON@" ";" source "${CMAKE_MATCH_1}")
    string(APPEND problems "  ${kind}: ${source}\n")
  endif()
endforeach()
list(LENGTH messages count)
if(count EQUAL 0)
  message(FATAL_ERROR "${CATALOGUE} holds no texts")
endif()
if(NOT problems STREQUAL "")
  message(FATAL_ERROR "The English catalogue ${CATALOGUE} is not in step with the sources "
                      "(update it with: cmake --build build --target update_translations, then "
                      "translate):\n${problems}")
endif()
message(STATUS "${count} texts, all translated")
