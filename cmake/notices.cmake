# THIRD_PARTY_NOTICES.txt from what a program really links. Every library file the linker's map names outside
# our own build (an archive a member was taken from, an object file, a shared library) is looked up in the table
# of notices: one row a library, the name of its notice (<NOTICES>/<name>.txt) and a regular expression that the
# end of the file's path matches (from a "/" on: "libpng16\.a", "emscripten/.*"). The first row that matches
# takes the file. The notices of the rows found are put together in the table's order. A file no row matches
# stops it.
#
#   cmake -DMAP=<linker map> -DTABLE=<table file> -DNOTICES=<folder> -DBUILD=<our build folder>
#         [-DOUT=<file to write>] [-DCHECK=<file to compare with>] [-DZIP=<package>] [-DSYSTEM=<regular expression>]
#         -P notices.cmake
#
# OUT writes the notices; CHECK fails unless the file holds exactly what OUT would write, and ZIP unless the
# package's THIRD_PARTY_NOTICES.txt does; with none of them, only the map is checked against the table. SYSTEM
# names libraries that need no notice (the system's own, on a system where the program is not shipped with them).
cmake_minimum_required(VERSION 3.16)

foreach(arg MAP TABLE NOTICES BUILD)
  if(NOT ${arg})
    message(FATAL_ERROR "notices.cmake needs -D${arg}=...")
  endif()
endforeach()

# The table: "name regular-expression" a line (a name may have several); blank lines and # lines are left out.
file(STRINGS "${TABLE}" rows)
set(names "")
foreach(row IN LISTS rows)
  if(row MATCHES "^[ \t]*(#|$)")
    continue()
  endif()
  if(NOT row MATCHES "^([A-Za-z0-9_.+-]+)[ \t]+(.+)$")
    message(FATAL_ERROR "${TABLE}: a row is a notice's name and a regular expression: '${row}'")
  endif()
  set(name "${CMAKE_MATCH_1}")
  if(name IN_LIST names)  # a library of several rows
    set("pattern_${name}" "${pattern_${name}}|(^|/)(${CMAKE_MATCH_2})$")
  else()
    list(APPEND names "${name}")
    set("pattern_${name}" "(^|/)(${CMAKE_MATCH_2})$")
  endif()
endforeach()

# The files the map names: archives a member was taken from ("lib.a(member.o)"), and object files loaded
# (GNU ld's "LOAD file.o", wasm-ld's "file.o:(section)").
file(READ "${MAP}" map)
string(REGEX REPLACE "[][;]" " " map "${map}")  # brackets and semicolons mean something in a CMake list
string(REGEX MATCHALL "[^ \t\r\n()]+\\.a\\(" archives "${map}")
string(REGEX MATCHALL "LOAD [^ \t\r\n]+\\.o(bj)?[\r\n]" loaded "${map}")
string(REGEX MATCHALL "[^ \t\r\n()]+\\.o(bj)?:\\(" sections "${map}")
string(REGEX MATCHALL "LOAD [^ \t\r\n]+\\.so[.0-9]*[\r\n]" shared "${map}")
set(files "")
foreach(f IN LISTS archives loaded sections shared)
  string(REGEX REPLACE "^LOAD " "" f "${f}")
  string(REGEX REPLACE "(\\(|:\\(|[\r\n])$" "" f "${f}")
  list(APPEND files "${f}")
endforeach()
list(REMOVE_DUPLICATES files)
if(NOT files)
  message(FATAL_ERROR "${MAP} names no library: is it a linker's map?")
endif()

get_filename_component(build "${BUILD}" REALPATH)
set(linked "")
set(unknown "")
foreach(f IN LISTS files)
  if(NOT IS_ABSOLUTE "${f}")
    continue()  # our own libraries and objects, named from the build folder
  endif()
  get_filename_component(real "${f}" REALPATH)
  string(FIND "${real}/" "${build}/" inside)
  if(inside EQUAL 0)
    continue()
  endif()
  # A shared library is looked up by the name its archive has: libpng16.so.16 as libpng16.a.
  string(REGEX REPLACE "\\.so[.0-9]*$" ".a" path "${f}")
  get_filename_component(file_name "${path}" NAME)
  set(found "")
  foreach(name IN LISTS names)
    if(path MATCHES "${pattern_${name}}")
      set(found "${name}")
      break()
    endif()
  endforeach()
  if(found)
    list(APPEND linked "${found}")
  elseif(NOT (SYSTEM AND file_name MATCHES "${SYSTEM}"))
    list(APPEND unknown "${f}")
  endif()
endforeach()
if(unknown)
  list(REMOVE_DUPLICATES unknown)
  list(JOIN unknown "\n  " unknown)
  message(FATAL_ERROR "linked without a licence notice:\n  ${unknown}\n"
          "Add a row for the library to PICKER_NOTICES in CMakeLists.txt and its licence to packaging/notices/.")
endif()

# The notices, in the table's order.
set(text "The Skin Design Picker is under the MIT licence (LICENSE.txt). This program is built with the libraries
below, each under its own licence, given here in full.\n\n")
set(contents "")
foreach(name IN LISTS names)
  if(NOT name IN_LIST linked)
    continue()
  endif()
  if(NOT EXISTS "${NOTICES}/${name}.txt")
    message(FATAL_ERROR "no notice ${NOTICES}/${name}.txt for ${name}, which the program links")
  endif()
  string(APPEND text "  ${name}\n")
  file(READ "${NOTICES}/${name}.txt" notice)
  string(REPEAT "=" 100 rule)
  string(APPEND contents "\n${rule}\n${name}\n${rule}\n\n${notice}")
endforeach()
string(APPEND text "${contents}")

if(OUT)
  file(WRITE "${OUT}" "${text}")
endif()
if(ZIP)
  set(unpacked "${BUILD}/notices-check")
  file(REMOVE_RECURSE "${unpacked}")
  file(ARCHIVE_EXTRACT INPUT "${ZIP}" DESTINATION "${unpacked}" PATTERNS THIRD_PARTY_NOTICES.txt)
  set(CHECK "${unpacked}/THIRD_PARTY_NOTICES.txt")
endif()
if(CHECK)
  if(NOT EXISTS "${CHECK}")
    message(FATAL_ERROR "${CHECK} is missing")
  endif()
  file(READ "${CHECK}" shipped)
  if(NOT shipped STREQUAL text)
    message(FATAL_ERROR "${CHECK} differs from the notices of what ${MAP} links")
  endif()
endif()
list(REMOVE_DUPLICATES linked)
list(JOIN linked ", " linked)
message("notices: ${linked}")
