#pragma once
// Draws a runtime's frame into an offscreen target of any size and reads its pixels back:
// screenshots (with or without a window) and the rendering tests.
#include <SDL.h>

#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/frame_builder.h"

namespace engine {

class Runtime;

namespace sdl {

class FrameDrawer;

class FrameCapture {
 public:
  ~FrameCapture();
  // Builds the frame at width x height (the screen size cameras and interface see during
  // the call; restored afterwards), draws it offscreen and, unless pixels is null, reads it
  // back as RGBA rows from the top.
  bool capture(SDL_Renderer* renderer, FrameDrawer& drawer, Runtime& runtime, int width, int height,
               std::vector<Rgba8>* pixels);
  void release();

 private:
  SDL_Texture* target_ = nullptr;
  int target_w_ = 0, target_h_ = 0;
  FrameBuilder builder_;
  DrawList list_;
};

}  // namespace sdl
}  // namespace engine
