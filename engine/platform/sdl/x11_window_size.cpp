/*
 * Reads a window's size from the X server through Xlib's XGetWindowAttributes, found at run time,
 * and is just a false result where SDL has no X11 driver.
 */
#include "engine/platform/sdl/x11_window_size.h"

#include <SDL_syswm.h>

namespace engine::sdl {

#if defined(SDL_VIDEO_DRIVER_X11)

namespace {

// Xlib is reached through the copy SDL has loaded, so the build needs no X11 library.
using GetAttributes = int (*)(Display*, Window, XWindowAttributes*);

GetAttributes get_attributes() {
  // Looked up once; a null result is kept too, and x11_window_size then returns false.
  static GetAttributes fn = [] {
    void* lib = SDL_LoadObject("libX11.so.6");
    return lib ? reinterpret_cast<GetAttributes>(SDL_LoadFunction(lib, "XGetWindowAttributes")) : nullptr;
  }();
  return fn;
}

}  // namespace

bool x11_window_size(SDL_Window* window, int& width, int& height) {
  SDL_SysWMinfo info;
  // SDL checks this version to know the struct's layout, so it must be filled in before the query.
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  GetAttributes fn = get_attributes();
  XWindowAttributes a;
  if (!fn || !fn(info.info.x11.display, info.info.x11.window, &a)) return false;
  width = a.width;
  height = a.height;
  return true;
}

#else

bool x11_window_size(SDL_Window*, int&, int&) { return false; }

#endif

}  // namespace engine::sdl
