// Atlas pages from their picture files: decoded side by side when a frame needs several (the
// first frame needs them all), and on the software renderer held once, in the texture itself.
#include <SDL_image.h>

#include <bit>
#include <cstring>
#include <thread>
#include <vector>

#include "engine/platform/sdl/sdl_frame_drawer.h"
#include "engine/render/texture_registry.h"

namespace engine::sdl {

namespace {

// Where alpha sits in a kTextureFormat pixel (ARGB8888: the top byte of a native word).
constexpr std::size_t kAlphaByte = std::endian::native == std::endian::little ? 3 : 0;

// SDL's software renderer hands out a streaming texture's own pixels when it is locked; other
// renderers may hand out a scratch buffer. Checked, not assumed: a few rows must read back.
bool reads_back(SDL_Texture* texture, const SDL_Surface* loaded, const void* written, int pitch) {
  void* pixels = nullptr;
  int again = 0;
  if (SDL_LockTexture(texture, nullptr, &pixels, &again) != 0) return false;
  bool same = pixels == written && again == pitch;
  std::vector<uint8_t> row(static_cast<std::size_t>(pitch));
  for (int y : {0, loaded->h / 2, loaded->h - 1}) {
    if (!same) break;
    SDL_ConvertPixels(loaded->w, 1, loaded->format->format, static_cast<const uint8_t*>(loaded->pixels) + std::size_t(y) * std::size_t(loaded->pitch),
                      loaded->pitch, kTextureFormat, row.data(), pitch);
    same = std::memcmp(row.data(), static_cast<const uint8_t*>(pixels) + std::size_t(y) * std::size_t(pitch),
                       std::size_t(loaded->w) * 4) == 0;
  }
  SDL_UnlockTexture(texture);
  return same;
}

}  // namespace

void FrameDrawer::upload_page(uint32_t id, Uploaded& u, SDL_Surface* loaded) {
  const int w = loaded->w, h = loaded->h;
  if (!software_) {
    // The renderer keeps its own copy.
    if (SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, kTextureFormat, 0)) {
      u.texture = SDL_CreateTextureFromSurface(renderer_, argb);
      SDL_FreeSurface(argb);
    }
    return;
  }
  // Software: pre-scaled copies and the opacity answers read the page's pixels, which are then
  // the texture's own (a 2048-pixel page is 16 MB; a second copy would double that).
  u.texture = SDL_CreateTexture(renderer_, kTextureFormat, SDL_TEXTUREACCESS_STREAMING, w, h);
  if (!u.texture) return;
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(u.texture, nullptr, &pixels, &pitch) != 0) {
    SDL_DestroyTexture(u.texture);
    u.texture = nullptr;
    return;
  }
  SDL_ConvertPixels(w, h, loaded->format->format, loaded->pixels, loaded->pitch, kTextureFormat, pixels, pitch);
  SDL_UnlockTexture(u.texture);
  SDL_Surface* source = reads_back(u.texture, loaded, pixels, pitch)
                            ? SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, pitch, kTextureFormat)
                            : SDL_ConvertSurfaceFormat(loaded, kTextureFormat, 0);
  if (!source) return;
  u.opacity.set_source(static_cast<const uint8_t*>(source->pixels) + kAlphaByte, w, h, std::size_t(source->pitch));
  scaled_.keep_source(id, source);
}

void FrameDrawer::decode_pages(const DrawList& list, TextureRegistry& textures) {
  std::vector<TextureHandle> handles;
  std::vector<const std::string*> files;
  for (const DrawBatch& b : list.batches()) {
    if (!b.texture) continue;
    const TextureRegistry::Entry* entry = textures.find(b.texture);
    if (!entry || entry->file.empty()) continue;
    if (auto it = uploaded_.find(b.texture.id); it != uploaded_.end() && (it->second.texture || it->second.failed)) continue;
    bool seen = false;
    for (TextureHandle h : handles) seen = seen || h.id == b.texture.id;
    if (seen) continue;
    handles.push_back(b.texture);
    files.push_back(&entry->file);
  }
  if (handles.size() < 2) return;  // one page decodes where it is first drawn
  std::vector<SDL_Surface*> decoded(files.size(), nullptr);
#ifdef __EMSCRIPTEN__
  for (std::size_t i = 0; i < files.size(); ++i) decoded[i] = IMG_Load(files[i]->c_str());
#else
  {
    std::vector<std::thread> workers;
    for (std::size_t i = 0; i < files.size(); ++i)
      workers.emplace_back([&, i] { decoded[i] = IMG_Load(files[i]->c_str()); });
    for (std::thread& t : workers) t.join();
  }
#endif
  // A failed decode is tried again, and reported, where the page is first drawn.
  for (std::size_t i = 0; i < handles.size(); ++i)
    if (decoded[i]) texture_for(handles[i], textures, decoded[i]);
}

}  // namespace engine::sdl
