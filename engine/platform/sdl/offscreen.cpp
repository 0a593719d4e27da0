/*
 * Draws frames without a window and moves pictures between memory and PNG files. Both drawing
 * calls go through capture, which uses one process-wide Offscreen created on first use, then
 * records how long the call took. The renderer, drawer, capture target and timing are thus shared
 * by all callers, and each drawing replaces the timing of the one before. The PNG functions use
 * none of this state and work on tightly packed RGBA rows.
 */
#include "engine/platform/sdl/offscreen.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <memory>

#include "engine/core/log.h"
#include "engine/platform/sdl/frame_capture.h"
#include "engine/platform/sdl/sdl_frame_drawer.h"

namespace engine {
namespace {

// One software renderer on a tiny surface; frames go into its target textures. It needs no
// video driver at all.
struct Offscreen {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<sdl::FrameDrawer> drawer;
  sdl::FrameCapture capture;
  OffscreenTiming timing;

  bool ready() {
    // The renderer doubles as the mark that setup is done; the drawer is made right after it, so a
    // ready Offscreen has both.
    if (renderer) return true;
    surface = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, sdl::kTextureFormat);
    if (surface) renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
      log(std::string("offscreen drawing: no software renderer: ") + SDL_GetError());
      return false;
    }
    drawer = std::make_unique<sdl::FrameDrawer>(renderer);
    return true;
  }
};

Offscreen& offscreen() {
  // Left to the end of the process: SDL's own teardown order is not ours to race.
  static Offscreen* o = new Offscreen;
  return *o;
}

bool capture(Runtime& runtime, int width, int height, std::vector<Rgba8>* pixels) {
  Offscreen& o = offscreen();
  // Returning here leaves the timing of the previous drawing in place.
  if (!o.ready()) return false;
  const uint64_t start = SDL_GetPerformanceCounter();
  const bool ok = o.capture.capture(o.renderer, *o.drawer, runtime, width, height, pixels);
  // Counter ticks divided by ticks per second; the setup in ready is not included.
  o.timing.total_seconds = double(SDL_GetPerformanceCounter() - start) / double(SDL_GetPerformanceFrequency());
  o.timing.sdl_seconds = o.drawer->last_sdl_seconds();
  return ok;
}

}  // namespace

bool render_offscreen(Runtime& runtime, int width, int height, std::vector<Rgba8>& pixels) {
  return capture(runtime, width, height, &pixels);
}

bool draw_offscreen(Runtime& runtime, int width, int height) { return capture(runtime, width, height, nullptr); }

OffscreenTiming last_offscreen_timing() { return offscreen().timing; }

bool write_png(const std::string& path, int width, int height, const std::vector<Rgba8>& pixels) {
  // The pixel count must match exactly: 640 x 480 needs 307200 entries, because the surface below
  // reads that many without checking.
  if (width <= 0 || height <= 0 || pixels.size() != std::size_t(width) * std::size_t(height)) return false;
  // A mistyped folder is reported, not made: the picture would land where nobody looks.
  std::error_code ec;
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  // A bare file name has an empty parent and goes to the current folder. The error code overload
  // reports a failed lookup as false where the other would throw.
  if (!parent.empty() && !std::filesystem::is_directory(parent, ec)) {
    log(path + ": cannot write the picture: the folder " + parent.string() + " does not exist");
    return false;
  }
  // The surface borrows the vector's memory, so pixels must outlive it, and freeing it leaves them
  // alone. The const_cast is there because SDL takes a non-const pointer; saving only reads.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba8*>(pixels.data()), width, height, 32, width * 4,
                                                      SDL_PIXELFORMAT_RGBA32);
  if (!s) {
    log(path + ": cannot write the picture: " + SDL_GetError());
    return false;
  }
  const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  if (!ok) log(path + ": cannot write the picture: " + IMG_GetError());
  SDL_FreeSurface(s);
  return ok;
}

bool read_png(const std::string& path, int& width, int& height, std::vector<Rgba8>& pixels) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) return false;
  // Whatever pixel format the file had, the copy below sees four bytes per pixel in RGBA order.
  // The outputs are untouched until this has succeeded.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return false;
  width = rgba->w;
  height = rgba->h;
  pixels.resize(std::size_t(width) * std::size_t(height));
  SDL_LockSurface(rgba);
  // Copied row by row because a surface's pitch may be larger than width * 4, while the vector has
  // no gaps.
  for (int y = 0; y < height; ++y)
    SDL_memcpy(pixels.data() + std::size_t(y) * std::size_t(width),
               static_cast<const uint8_t*>(rgba->pixels) + std::size_t(y) * std::size_t(rgba->pitch),
               std::size_t(width) * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return true;
}

}  // namespace engine
