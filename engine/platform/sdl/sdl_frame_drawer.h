#pragma once
// Puts a DrawList on an SDL renderer: uploads the textures it names (atlas pages from their
// files, dynamic textures whenever their version changes) and issues SDL_RenderGeometry per
// batch, flipping the list's y-up pixels into SDL's y-down ones. On the software renderer it
// takes the renderer's fast paths where the result is the same: upright quads as rectangle
// copies, opaque ones without blending, unscaled copies from pre-scaled pages, and turned
// sprite quads as upright copies of pictures turned once (turned_sprites.h).
#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/platform/sdl/opaque_regions.h"
#include "engine/platform/sdl/scaled_pages.h"
#include "engine/platform/sdl/turned_sprites.h"
#include "engine/render/draw_list.h"

namespace engine {

class TextureRegistry;

namespace sdl {

// The pixel format of every texture and offscreen target: the software renderer's fast path.
inline constexpr Uint32 kTextureFormat = SDL_PIXELFORMAT_ARGB8888;

class FrameDrawer {
 public:
  explicit FrameDrawer(SDL_Renderer* renderer);
  ~FrameDrawer();
  FrameDrawer(const FrameDrawer&) = delete;
  FrameDrawer& operator=(const FrameDrawer&) = delete;

  // Clears to black and draws the list over the current render target, whose height in
  // pixels is output_height.
  void draw(const DrawList& list, TextureRegistry& textures, int output_height);
  // Frees everything uploaded (before the renderer goes).
  void release_all();
  // Frees the atlas pages; those drawn again are decoded again. A new scene calls it, so a
  // session holds only the pages of the scene on screen, not of every scene it went through.
  void unload_pages();
  // Seconds spent inside SDL's drawing calls during the last draw (benchmarks).
  double last_sdl_seconds() const { return last_sdl_seconds_; }

 private:
  struct Uploaded {
    SDL_Texture* texture = nullptr;
    OpaqueRegions opacity;
    uint32_t version = 0;
    bool failed = false;
    bool page = false;  // from a picture file
  };
  // decoded: the page's picture when it was already decoded (taken).
  Uploaded* texture_for(TextureHandle handle, TextureRegistry& textures, SDL_Surface* decoded = nullptr);
  void upload_page(uint32_t id, Uploaded& u, SDL_Surface* loaded);
  // Frees one uploaded texture and what was made from it; the entry after it.
  std::unordered_map<uint32_t, Uploaded>::iterator drop(std::unordered_map<uint32_t, Uploaded>::iterator it);
  // Decodes the pages the list draws and nothing has uploaded yet, side by side.
  void decode_pages(const DrawList& list, TextureRegistry& textures);
  // Software renderer: upright single-colour quads become rectangle copies and fills (opaque
  // ones without blending), the rest runs of triangles. Others take the batch whole.
  void submit(const DrawBatch& batch, const uint32_t* indices, SDL_Texture* texture, const OpaqueRegions* opacity);
  void draw_rect(const SDL_Vertex* v, const uint32_t* q, SDL_Texture* texture, uint32_t texture_id,
                 const OpaqueRegions* opacity, SDL_BlendMode blend);
  // Software renderer: the turned picture for a quad of a turned sprite and where it goes,
  // or null to leave the quad to triangles.
  SDL_Texture* turned_for(const SDL_Vertex* v, const uint32_t* q, SDL_Texture* texture, uint32_t texture_id,
                          SDL_Rect* from, SDL_Rect* dst);

  bool software_ = false;

  SDL_Renderer* renderer_;
  uint64_t registry_id_ = 0;  // whose handles uploaded_ holds
  std::unordered_map<uint32_t, Uploaded> uploaded_;
  ScaledPages scaled_;  // software renderer: atlas pages at the scales frames use
  TurnedSprites turned_;  // software renderer: pieces of pages turned
  std::vector<SDL_Vertex> vertices_;
  std::vector<TextureHandle> released_;
  std::vector<Rgba8> converted_;  // a dynamic texture's pixels in kTextureFormat
  double last_sdl_seconds_ = 0;
};

}  // namespace sdl
}  // namespace engine
