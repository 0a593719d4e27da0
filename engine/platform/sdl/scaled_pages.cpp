/*
 * Counts how often a frame asks for a page at each scale and, between frames, builds scaled
 * textures for the popular scales. find() serves a finished copy or counts the miss in the page's
 * uses; end_frame() turns those counts into copies and clears them. Both work on the entry that
 * keep_source() creates, so a texture without one gets no copies.
 */
#include "engine/platform/sdl/scaled_pages.h"

#include <algorithm>

namespace engine::sdl {

void ScaledPages::keep_source(uint32_t texture, SDL_Surface* pixels) {
  // Drops the former surface and the copies made from it, which would show the old pixels.
  forget(texture);
  pages_[texture].source = pixels;
}

void ScaledPages::forget(uint32_t texture) {
  auto it = pages_.find(texture);
  if (it == pages_.end()) return;
  for (Copy& c : it->second.copies) SDL_DestroyTexture(c.texture);
  if (it->second.source) SDL_FreeSurface(it->second.source);
  pages_.erase(it);
}

void ScaledPages::clear() {
  while (!pages_.empty()) forget(pages_.begin()->first);
}

SDL_Texture* ScaledPages::find(uint32_t texture, float scale, float* exact) {
  auto it = pages_.find(texture);
  if (it == pages_.end() || !(scale > 0.05f && scale < 4.0f)) return nullptr;
  Page& page = it->second;
  // Scales match in steps of 1/1024: 0.3333 gives key 341, and the caller gets back 0.33301, so
  // its source rectangle fits the copy's real size.
  const int key = key_of(scale);
  for (const Copy& c : page.copies)
    if (c.key == key) {
      *exact = float(key) / 1024.0f;
      return c.texture;
    }
  auto use = std::find_if(page.uses.begin(), page.uses.end(), [&](auto& u) { return u.first == key; });
  if (use == page.uses.end()) page.uses.emplace_back(key, 1);
  else ++use->second;
  return nullptr;
}

void ScaledPages::end_frame(SDL_Renderer* renderer) {
  for (auto& [id, page] : pages_) {
    for (auto& [key, count] : page.uses) {
      if (count < kUsesForACopy || int(page.copies.size()) >= kCopiesPerPage) continue;
      // A key that failed once is not tried again until the page is kept anew.
      if (std::find(page.failed.begin(), page.failed.end(), key) != page.failed.end()) continue;
      const float s = float(key) / 1024.0f;
      const int w = std::max(1, int(float(page.source->w) * s + 0.5f));
      const int h = std::max(1, int(float(page.source->h) * s + 0.5f));
      // Scaled straight into the texture's pixels: no second picture of the copy's size.
      SDL_Texture* made = SDL_CreateTexture(renderer, page.source->format->format, SDL_TEXTUREACCESS_STREAMING, w, h);
      void* pixels = nullptr;
      int pitch = 0;
      if (made && SDL_LockTexture(made, nullptr, &pixels, &pitch) == 0) {
        SDL_Surface* into = SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, pitch, page.source->format->format);
        const bool stretched = into && SDL_SoftStretchLinear(page.source, nullptr, into, nullptr) == 0;
        if (into) SDL_FreeSurface(into);
        SDL_UnlockTexture(made);
        if (!stretched) {
          SDL_DestroyTexture(made);
          made = nullptr;
        }
      } else if (made) {
        SDL_DestroyTexture(made);
        made = nullptr;
      }
      if (made) {
        SDL_SetTextureScaleMode(made, SDL_ScaleModeNearest);
        page.copies.push_back({key, made});
      } else {
        page.failed.push_back(key);
      }
    }
    // Counts cover one frame only, so ten requests in each of two frames make no copy.
    page.uses.clear();
  }
}

}  // namespace engine::sdl
