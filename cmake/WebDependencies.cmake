# The browser build's libraries: built once by scripts/web/build-libs into a cache outside the
# clone (TREADFIRE_WEB_PREFIX); OpenAL is emscripten's own.
set(TREADFIRE_WEB_PREFIX "$ENV{HOME}/.cache/treadfire-web/prefix" CACHE PATH
    "Where scripts/web/build-libs installed the browser build's libraries")
if(NOT EXISTS ${TREADFIRE_WEB_PREFIX}/lib/libSDL2.a)
  message(FATAL_ERROR "No browser libraries in ${TREADFIRE_WEB_PREFIX}: run scripts/install-deps web")
endif()
list(PREPEND CMAKE_FIND_ROOT_PATH ${TREADFIRE_WEB_PREFIX})
list(PREPEND CMAKE_PREFIX_PATH ${TREADFIRE_WEB_PREFIX})

function(treadfire_web_library name)
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES
    "${TREADFIRE_WEB_PREFIX}/include;${TREADFIRE_WEB_PREFIX}/include/SDL2")
  set(libs "")
  foreach(lib ${ARGN})
    list(APPEND libs ${TREADFIRE_WEB_PREFIX}/lib/${lib})
  endforeach()
  set_target_properties(${name} PROPERTIES INTERFACE_LINK_LIBRARIES "${libs}")
endfunction()
# Link order: each library before the ones it uses.
treadfire_web_library(SDL2::SDL2 libSDL2.a)
treadfire_web_library(SDL2_image::SDL2_image libSDL2_image.a libpng16.a libz.a)
treadfire_web_library(SDL2_ttf::SDL2_ttf libSDL2_ttf.a libfreetype.a)
treadfire_web_library(box2d::box2d libbox2d.a)
treadfire_web_library(nlohmann_json::nlohmann_json)
add_library(OpenAL::OpenAL INTERFACE IMPORTED GLOBAL)
set_target_properties(OpenAL::OpenAL PROPERTIES INTERFACE_LINK_OPTIONS "-lopenal")
