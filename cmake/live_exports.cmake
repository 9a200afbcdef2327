# Writes the list of raylib's functions the live program lends to the family modules: the functions raylib's headers
# declare (RLAPI in raylib.h and rlgl.h) that its archive defines.
#   OUT.list  for the linker's --dynamic-list (the functions the program exports)
#   OUT.ld    EXTERN(...) of the same names, so the linker takes every one of them from the archive, also those the
#             program itself never calls
# With them, the recorder's door to each drawing call the modules make (WRAPPED: the calls' names; a module's call of
# NAME is linked to the program's __wrap_NAME, as the program's own are, see cmake/fingerprint.cmake).
# Usage: cmake -DNM=nm -DARCHIVE=libraylib.a -DINCLUDE=dir-of-raylib.h -DWRAPPED="a;b" -DOUT=prefix -P live_exports.cmake
cmake_policy(SET CMP0057 NEW)  # IN_LIST
execute_process(COMMAND ${NM} -g --defined-only ${ARCHIVE} OUTPUT_VARIABLE symbols RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cannot read the symbols of ${ARCHIVE}")
endif()
string(REGEX MATCHALL "[0-9a-fA-F]+ T [A-Za-z_][A-Za-z0-9_]*" lines "${symbols}")
set(declared "")
foreach(header raylib.h rlgl.h)
  if(EXISTS ${INCLUDE}/${header})
    file(STRINGS ${INCLUDE}/${header} api REGEX "^RLAPI ")
    foreach(line ${api})
      if(line MATCHES "([A-Za-z_][A-Za-z0-9_]*)[ \t]*\\(")
        list(APPEND declared ${CMAKE_MATCH_1})
      endif()
    endforeach()
  endif()
endforeach()
set(names "")
foreach(line ${lines})
  string(REGEX REPLACE ".* T " "" name "${line}")
  if(name IN_LIST declared)
    list(APPEND names ${name})
  endif()
endforeach()
foreach(name ${WRAPPED})
  list(APPEND names __wrap_${name})
endforeach()
list(REMOVE_DUPLICATES names)
list(SORT names)
list(LENGTH names count)
string(REPLACE ";" ";\n  " body "${names}")
file(WRITE ${OUT}.list "{\n  ${body};\n};\n")
string(REPLACE ";" "\n  " body "${names}")
file(WRITE ${OUT}.ld "EXTERN(\n  ${body}\n)\n")
message(STATUS "the live program exports ${count} raylib functions")
