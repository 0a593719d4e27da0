// make_platform lives in the SDL backend (engine/platform/sdl/sdl_platform.cpp); a build
// without that backend uses make_headless_platform directly.
#include "engine/platform/platform.h"
