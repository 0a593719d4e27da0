/*
 * Moves pictures between PNG and Image through SDL surfaces in RGBA32, whose bytes lie in the
 * order of Rgba's fields, so pixels need no reordering.
 */
#include "png_io.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace atlas {

bool decode_png(std::string_view bytes, Image& out, std::string& error) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 1 makes SDL_image close rw, also when loading fails, so it is not closed here.
  SDL_Surface* loaded = rw ? IMG_LoadTyped_RW(rw, 1, "PNG") : nullptr;
  if (!loaded) {
    error = std::string("not a readable PNG: ") + IMG_GetError();
    return false;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    error = std::string("cannot convert to RGBA: ") + SDL_GetError();
    return false;
  }
  out = Image(rgba->w, rgba->h);
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y) {
    const auto* row = static_cast<const unsigned char*>(rgba->pixels) + y * rgba->pitch;
    // Goes row by row because pitch, the distance in bytes between rows, may be more than width
    // times 4.
    std::memcpy(&out.at(0, y), row, static_cast<std::size_t>(rgba->w) * 4);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return true;
}

bool write_png(const Image& image, const std::filesystem::path& path, std::string& error) {
  // The surface borrows the image's pixels without copying them, so the image must outlive it, and
  // freeing the surface leaves them alone.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<Rgba*>(image.pixels.data()), image.width, image.height, 32, image.width * 4,
      SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    error = std::string("cannot wrap the page: ") + SDL_GetError();
    return false;
  }
  bool ok = IMG_SavePNG(surface, path.string().c_str()) == 0;
  if (!ok) error = std::string("cannot write ") + path.string() + ": " + IMG_GetError();
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace atlas
