/*
 * Builds a draw list for a requested size, draws it into a target texture and optionally copies
 * the pixels out. The target, builder and list are kept between calls, so repeated captures of one
 * size reuse the texture. The caller's screen size and render target are put back after use.
 */
#include "engine/platform/sdl/frame_capture.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/platform/sdl/sdl_frame_drawer.h"
#include "engine/render/render_context.h"

namespace engine::sdl {

FrameCapture::~FrameCapture() { release(); }

void FrameCapture::release() {
  if (target_) SDL_DestroyTexture(target_);
  target_ = nullptr;
  target_w_ = target_h_ = 0;
}

bool FrameCapture::capture(SDL_Renderer* renderer, FrameDrawer& drawer, Runtime& runtime, int width, int height,
                           std::vector<Rgba8>* pixels) {
  if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
    log("frame capture: bad size " + std::to_string(width) + "x" + std::to_string(height));
    return false;
  }
  // A size change replaces the target. release also zeroes the stored size, so after a failed
  // creation the next call tries again.
  if (!target_ || target_w_ != width || target_h_ != height) {
    release();
    target_ = SDL_CreateTexture(renderer, kTextureFormat, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!target_) {
      log(std::string("frame capture: no offscreen target: ") + SDL_GetError());
      return false;
    }
    target_w_ = width;
    target_h_ = height;
  }
  RenderContext& context = RenderContext::of(runtime);
  const int old_w = context.screen_width(), old_h = context.screen_height();
  // The size is swapped only around the build; the drawing below gets its height as an argument.
  context.set_screen_size(width, height);
  builder_.build(context, list_);
  context.set_screen_size(old_w, old_h);

  SDL_Texture* old_target = SDL_GetRenderTarget(renderer);
  if (SDL_SetRenderTarget(renderer, target_) != 0) {
    log(std::string("frame capture: cannot draw offscreen: ") + SDL_GetError());
    return false;
  }
  drawer.draw(list_, context.textures(), height);
  bool ok = true;
  if (pixels) {
    pixels->resize(std::size_t(width) * std::size_t(height));
    ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels->data(), width * 4) == 0;
    if (!ok) log(std::string("frame capture: cannot read the pixels: ") + SDL_GetError());
  }
  // Restored even when reading back failed; ok carries that failure to the caller.
  SDL_SetRenderTarget(renderer, old_target);
  return ok;
}

}  // namespace engine::sdl
