# The kit and the families call no raylib drawing function but those the recorder of fingerprints wraps: a call
# outside that list would be drawn for real while a fingerprint is made, and be left out of it.
# Usage: cmake -DNM=nm -DOBJECTS=a.o;b.o -DSOURCE=<project root> -P recorded_calls.cmake
cmake_policy(SET CMP0057 NEW)  # IN_LIST
include(${SOURCE}/cmake/fingerprint.cmake)
set(outside "")
foreach(object ${OBJECTS})
  execute_process(COMMAND ${NM} -u ${object} OUTPUT_VARIABLE symbols RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "cannot read the symbols of ${object}")
  endif()
  string(REGEX MATCHALL "(Draw|Begin|End|rl)[A-Z][A-Za-z0-9_]*" names "${symbols}")
  foreach(name ${names})
    if(NOT name IN_LIST PICKER_RECORDED_CALLS)
      get_filename_component(file ${object} NAME)
      list(APPEND outside "${name} (${file})")
    endif()
  endforeach()
endforeach()
if(outside)
  list(REMOVE_DUPLICATES outside)
  message(FATAL_ERROR "drawing calls the recorder does not wrap (add them to cmake/fingerprint.cmake and "
    "src/draw/fingerprint.cpp): ${outside}")
endif()
list(LENGTH OBJECTS count)
message(STATUS "${count} objects of drawings call only recorded drawing functions")
