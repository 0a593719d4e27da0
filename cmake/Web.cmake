# The browser page: the same game compiled with emscripten. The asset generators run natively
# (in TREADFIRE_NATIVE_BUILD, the release build by default) and their output is packed into the
# page's data file, under the same paths the game reads on desktop.
set(TREADFIRE_NATIVE_BUILD "${PROJECT_SOURCE_DIR}/build/release" CACHE PATH
    "Native build whose generated assets the page packs")
set(treadfire_assets_stamp ${CMAKE_BINARY_DIR}/packed-assets.stamp)
add_custom_target(treadfire_native_assets
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DNATIVE_BUILD=${TREADFIRE_NATIVE_BUILD}
          -DSTAMP=${treadfire_assets_stamp} -P ${PROJECT_SOURCE_DIR}/cmake/WebNativeAssets.cmake
  BYPRODUCTS ${treadfire_assets_stamp}
  COMMENT "Generating the assets natively in ${TREADFIRE_NATIVE_BUILD}" VERBATIM)
add_dependencies(treadfire treadfire_native_assets)

set(treadfire_font_dir /usr/share/fonts/truetype/dejavu)
# Music is most of the download. The first package holds everything else and the title's music;
# music.data follows once the first picture is up (web/pre.js), and the game takes its tracks
# as they arrive.
set(TREADFIRE_WEB_FIRST_MUSIC menu CACHE STRING "Music tracks in the page's first download")
set(treadfire_music ${TREADFIRE_NATIVE_BUILD}/assets/GameSounds/Music)
set(treadfire_first_music "")
set(treadfire_later_excludes "")
foreach(track ${TREADFIRE_WEB_FIRST_MUSIC})
  list(APPEND treadfire_first_music
       "SHELL:--preload-file ${treadfire_music}/${track}.ogg@${CMAKE_BINARY_DIR}/assets/GameSounds/Music/${track}.ogg")
  list(APPEND treadfire_later_excludes --exclude ${treadfire_music}/${track}.ogg)
endforeach()
set_target_properties(treadfire PROPERTIES SUFFIX ".html" OUTPUT_NAME index
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/page)
set_property(TARGET treadfire APPEND PROPERTY LINK_DEPENDS
  ${PROJECT_SOURCE_DIR}/web/shell.html ${PROJECT_SOURCE_DIR}/web/pre.js ${treadfire_assets_stamp})
target_link_options(treadfire PRIVATE
  -fexceptions -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728
  -sTOTAL_STACK=1048576 -sMINIFY_HTML=0 -sFORCE_FILESYSTEM=1 -lidbfs.js -sEXIT_RUNTIME=0
  -sEXPORTED_RUNTIME_METHODS=FS,addRunDependency,removeRunDependency,FS_createPath,FS_createDataFile
  --shell-file ${PROJECT_SOURCE_DIR}/web/shell.html --pre-js ${PROJECT_SOURCE_DIR}/web/pre.js
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/assets@${PROJECT_SOURCE_DIR}/assets"
  "SHELL:--preload-file ${TREADFIRE_NATIVE_BUILD}/assets@${CMAKE_BINARY_DIR}/assets"
  "SHELL:--exclude-file ${treadfire_music}" ${treadfire_first_music}
  "SHELL:--preload-file ${treadfire_font_dir}/DejaVuSans.ttf@${treadfire_font_dir}/DejaVuSans.ttf"
  "SHELL:--preload-file ${treadfire_font_dir}/DejaVuSans-Bold.ttf@${treadfire_font_dir}/DejaVuSans-Bold.ttf")

# Phone networks are slow: each file also comes gzipped (the level and scene JSON shrinks about
# fifteenfold), for servers that send a .gz beside the file when the browser accepts it, as
# scripts/serve-web does.
find_program(TREADFIRE_GZIP gzip REQUIRED)
find_program(TREADFIRE_PYTHON python3 REQUIRED)
add_custom_command(TARGET treadfire POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs
          ${TREADFIRE_PYTHON} ${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py music.data
          --preload ${treadfire_music}@${CMAKE_BINARY_DIR}/assets/GameSounds/Music ${treadfire_later_excludes}
          --js-output=music.js
  COMMAND ${TREADFIRE_GZIP} -6 -k -f -n index.html index.js index.wasm index.data music.js
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/page VERBATIM)

# ctest --preset web: the page played in Debian's Chromium with touch emulation.
enable_testing()
find_program(TREADFIRE_NODE node)
if(TREADFIRE_NODE)
  add_test(NAME browser_plays_page
    COMMAND ${CMAKE_COMMAND} -DNODE=${TREADFIRE_NODE} -DTEST_DIR=${PROJECT_SOURCE_DIR}/tests/web
            -DPAGE=${CMAKE_BINARY_DIR}/page -DSCREENSHOT=${CMAKE_BINARY_DIR}/browser_test.png
            -P ${PROJECT_SOURCE_DIR}/cmake/WebBrowserTest.cmake)
  set_tests_properties(browser_plays_page PROPERTIES TIMEOUT 240)
endif()
