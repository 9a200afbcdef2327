# The browser build, configured through emcmake: the program as WebAssembly with its own page, and the package
# a reviewer is sent. Included by CMakeLists.txt after the libraries; nothing here runs in the native builds.
#   dist/web/                               index.html, skin_picker.js, .wasm, and .data (the names file); our
#                                           licence and the notices of the libraries the page links
#   dist/skin_picker-<version>-web.zip      the same files, for any static host

set(WEB_RAYLIB ${CMAKE_SOURCE_DIR}/.deps/prefix-web/lib/libraylib.a)
if(NOT EXISTS ${WEB_RAYLIB})
  message(FATAL_ERROR "no raylib for the browser in .deps/prefix-web: run scripts/setup.sh --web")
endif()

# S's clips are drawn by the page's WebGL as the program's are by its driver (render.cpp, clip_file.cpp).
add_executable(skin_picker src/app/main_web.cpp src/picker/latch_window.cpp src/sheet/render.cpp
  src/sheet/clip_file.cpp)
target_link_libraries(skin_picker PRIVATE picker_app ${WEB_RAYLIB})
# The page starts the program itself (callMain) once it holds the log's lock and has read the stored picks;
# the page keeps the log's directory in the browser's database itself; the names file is fetched beside the
# program and put in the root.
target_link_options(skin_picker PRIVATE -sUSE_GLFW=3 -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=67108864 -sFORCE_FILESYSTEM=1 -sINVOKE_RUN=0
  "-sEXPORTED_RUNTIME_METHODS=['callMain','FS','UTF8ToString']"
  --preload-file ${CMAKE_SOURCE_DIR}/skin_data.txt@/skin_data.txt)
# The linker's map: which libraries the page really links, whose notices its package carries. emcc keeps a map
# file's option from the linker, so the linker prints the map and the link's output goes into the file.
target_link_options(skin_picker PRIVATE "-Wl,--print-map")
set_property(TARGET skin_picker PROPERTY RULE_LAUNCH_LINK
  "sh ${CMAKE_SOURCE_DIR}/cmake/stdout_to.sh ${CMAKE_BINARY_DIR}/skin_picker.map")
set_target_properties(skin_picker PROPERTIES SUFFIX .js
  LINK_DEPENDS "${CMAKE_SOURCE_DIR}/skin_data.txt;${WEB_RAYLIB}")

# The page without WebGL: the same program with raylib's own software renderer, which puts each frame into the
# canvas as a picture (.deps/prefix-web-software, built by scripts/setup.sh --web). The page loads it where the
# browser offers no WebGL or only a slow software one.
set(WEB_SOFTWARE_RAYLIB ${CMAKE_SOURCE_DIR}/.deps/prefix-web-software/lib/libraylib.a)
if(NOT EXISTS ${WEB_SOFTWARE_RAYLIB})
  message(FATAL_ERROR "no raylib for a page without WebGL in .deps/prefix-web-software: run scripts/setup.sh --web")
endif()
add_executable(skin_picker_software src/app/main_web.cpp src/picker/latch_window.cpp src/sheet/render.cpp
  src/sheet/clip_file.cpp)
target_compile_definitions(skin_picker_software PRIVATE PICKER_SOFTWARE_RENDERER)
target_link_libraries(skin_picker_software PRIVATE picker_app ${WEB_SOFTWARE_RAYLIB})
get_target_property(WEB_LINK_OPTIONS skin_picker LINK_OPTIONS)
list(REMOVE_ITEM WEB_LINK_OPTIONS "-Wl,--print-map")
target_link_options(skin_picker_software PRIVATE ${WEB_LINK_OPTIONS} "-Wl,--print-map")
set_property(TARGET skin_picker_software PROPERTY RULE_LAUNCH_LINK
  "sh ${CMAKE_SOURCE_DIR}/cmake/stdout_to.sh ${CMAKE_BINARY_DIR}/skin_picker_software.map")
set_target_properties(skin_picker_software PROPERTIES SUFFIX .js
  LINK_DEPENDS "${CMAKE_SOURCE_DIR}/skin_data.txt;${WEB_SOFTWARE_RAYLIB}")

configure_file(packaging/web/index.html ${CMAKE_BINARY_DIR}/index.html @ONLY)  # the version in the bar
set(WEB_DIST ${CMAKE_SOURCE_DIR}/dist/web)
set(WEB_ZIP ${CMAKE_SOURCE_DIR}/dist/skin_picker-${PROJECT_VERSION}-web.zip)
set(WEB_FILES index.html skin_picker.js skin_picker.wasm skin_picker.data skin_picker_software.js
  skin_picker_software.wasm skin_picker_software.data LICENSE.txt THIRD_PARTY_NOTICES.txt)
notices_command(skin_picker ${WEB_DIST}/THIRD_PARTY_NOTICES.txt WEB_NOTICES_COMMAND)
add_custom_target(package_web ALL
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${WEB_DIST} ${WEB_ZIP}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${WEB_DIST}
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_BINARY_DIR}/index.html ${WEB_DIST}
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE_DIR:skin_picker>/skin_picker.js
    $<TARGET_FILE_DIR:skin_picker>/skin_picker.wasm $<TARGET_FILE_DIR:skin_picker>/skin_picker.data
    $<TARGET_FILE_DIR:skin_picker>/skin_picker_software.js $<TARGET_FILE_DIR:skin_picker>/skin_picker_software.wasm
    $<TARGET_FILE_DIR:skin_picker>/skin_picker_software.data ${WEB_DIST}
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/LICENSE ${WEB_DIST}/LICENSE.txt
  COMMAND ${WEB_NOTICES_COMMAND}
  COMMAND ${CMAKE_COMMAND} -E chdir ${WEB_DIST} ${CMAKE_COMMAND} -E tar cf ${WEB_ZIP} --format=zip ${WEB_FILES}
  COMMAND ${CMAKE_COMMAND} -E echo "page in ${WEB_DIST}, packed ${WEB_ZIP}"
  DEPENDS skin_picker skin_picker_software ${CMAKE_SOURCE_DIR}/packaging/web/index.html
  VERBATIM)
