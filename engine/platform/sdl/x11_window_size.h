#pragma once
// The size an X11 window really has, asked of the X server rather than of SDL. Without a
// window manager a fullscreen request is not carried out, yet SDL takes it as done and draws
// at the display's size into the smaller window.
#include <SDL.h>

namespace engine::sdl {

// False where the window is not an X11 one (or X cannot be asked).
bool x11_window_size(SDL_Window* window, int& width, int& height);

}  // namespace engine::sdl
