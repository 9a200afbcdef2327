# The live build (make live, Linux): the program as always, plus every family of src/skins as a module
# (modules/<family>.so) that --live loads. A module carries its family's drawings, its own copy of the kit and its
# row of slots, all hidden but the one entry point; it draws through the program's raylib, which the program
# exports for it. The ordinary build has none of this.
if(WIN32)
  message(FATAL_ERROR "the live build (PICKER_LIVE) is made on Linux only")
endif()

# 1. The program lends raylib: every function raylib declares is linked in and exported, nothing else of the program.
set(LIVE_EXPORTS ${CMAKE_BINARY_DIR}/live_exports)
add_custom_command(OUTPUT ${LIVE_EXPORTS}.list ${LIVE_EXPORTS}.ld
  COMMAND ${CMAKE_COMMAND} -DNM=${CMAKE_NM} -DARCHIVE=$<TARGET_FILE:raylib> -DINCLUDE=${RAYLIB_INCLUDE}
    "-DWRAPPED=${PICKER_RECORDED_CALLS}" -DOUT=${LIVE_EXPORTS}
    -P ${CMAKE_SOURCE_DIR}/cmake/live_exports.cmake
  DEPENDS $<TARGET_FILE:raylib> ${CMAKE_SOURCE_DIR}/cmake/live_exports.cmake
  VERBATIM)
add_custom_target(live_exports DEPENDS ${LIVE_EXPORTS}.list ${LIVE_EXPORTS}.ld)
add_dependencies(skin_picker live_exports)
target_link_options(skin_picker PRIVATE "LINKER:--dynamic-list=${LIVE_EXPORTS}.list" "${LIVE_EXPORTS}.ld")
set_property(TARGET skin_picker APPEND PROPERTY LINK_DEPENDS ${LIVE_EXPORTS}.list ${LIVE_EXPORTS}.ld)

# The modules are compiled for build time, not speed: unoptimised (a drawing's arithmetic costs microseconds a
# frame either way, and floating point stays as written at every level) and with debug information, for a
# debugger on a drawing that crashes.
set(LIVE_MODULE_OPTIONS -O0 -g)
# The headers every drawing includes and nobody here edits, parsed once per module into a precompiled header:
# <math.h> in C++ brings much of the standard library with it, and reading it took half of a family's compile.
set(LIVE_PRECOMPILED <math.h> <raylib.h>)

# 2. The kit, compiled once for all modules, hidden in each.
add_library(live_kit OBJECT src/draw/kit.cpp)
target_include_directories(live_kit PRIVATE src ${RAYLIB_INCLUDE})
target_compile_options(live_kit PRIVATE ${LIVE_MODULE_OPTIONS})
target_precompile_headers(live_kit PRIVATE ${LIVE_PRECOMPILED})
set_target_properties(live_kit PROPERTIES POSITION_INDEPENDENT_CODE ON CXX_VISIBILITY_PRESET hidden
  VISIBILITY_INLINES_HIDDEN ON)

# 3. One module per family folder. The linker writes it under modules/built/; only a whole module is put in
# place, by a rename, as modules/<family>.so (the name the picker loads from).
file(GLOB LIVE_FAMILIES LIST_DIRECTORIES true RELATIVE ${CMAKE_SOURCE_DIR}/src/skins ${CMAKE_SOURCE_DIR}/src/skins/*)
foreach(family ${LIVE_FAMILIES})
  if(NOT EXISTS ${CMAKE_SOURCE_DIR}/src/skins/${family}/${family}.h)
    continue()
  endif()
  string(TOUPPER ${family} upper)
  file(GLOB family_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/skins/${family}/*.cpp)
  add_library(family_${family} MODULE ${family_sources} src/live/family_module.cpp $<TARGET_OBJECTS:live_kit>)
  target_include_directories(family_${family} PRIVATE src ${RAYLIB_INCLUDE})
  target_compile_options(family_${family} PRIVATE ${LIVE_MODULE_OPTIONS})
  target_precompile_headers(family_${family} PRIVATE ${LIVE_PRECOMPILED})
  target_link_options(family_${family} PRIVATE ${PICKER_WRAP_OPTIONS})  # its drawing calls through the recorder
  target_compile_definitions(family_${family} PRIVATE FAMILY_HEADER="skins/${family}/${family}.h"
    FAMILY_ROW=${upper}_ROW)
  set_target_properties(family_${family} PROPERTIES PREFIX "" OUTPUT_NAME ${family}
    LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/modules/built CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  # cp and mv rather than cmake -E: two processes that start in a millisecond, not in a tenth of a second.
  add_custom_command(TARGET family_${family} POST_BUILD
    COMMAND cp $<TARGET_FILE:family_${family}> ${CMAKE_BINARY_DIR}/modules/${family}.so.tmp
    COMMAND mv -f ${CMAKE_BINARY_DIR}/modules/${family}.so.tmp ${CMAKE_BINARY_DIR}/modules/${family}.so
    VERBATIM)
endforeach()
