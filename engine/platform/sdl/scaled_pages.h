#pragma once
// Copies of atlas pages scaled once to the sizes a frame keeps drawing them at. The software
// renderer blends an unscaled copy about three times faster than a scaled one, and world
// sprites all share the camera's one scale, so they then go through the fast copy. The
// copies are filtered (bilinear), so they also look smoother than per-frame nearest scaling.
#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine::sdl {

class ScaledPages {
 public:
  ScaledPages() = default;
  ScaledPages(const ScaledPages&) = delete;
  ScaledPages& operator=(const ScaledPages&) = delete;
  ~ScaledPages() { clear(); }

  // Keeps a page's pixels (ARGB8888) for making copies; takes the surface.
  void keep_source(uint32_t texture, SDL_Surface* pixels);
  void forget(uint32_t texture);
  void clear();
  // The page's pixels, when kept.
  const SDL_Surface* source(uint32_t texture) const {
    auto it = pages_.find(texture);
    return it == pages_.end() ? nullptr : it->second.source;
  }

  // The page scaled by `scale` when a copy exists (its exact scale in *exact); the request
  // is counted either way.
  SDL_Texture* find(uint32_t texture, float scale, float* exact);
  // After a frame: makes copies for the scales asked for often enough, forgets the counts.
  void end_frame(SDL_Renderer* renderer);

  static constexpr int kUsesForACopy = 16;  // in one frame
  static constexpr int kCopiesPerPage = 3;

 private:
  struct Copy {
    int key;
    SDL_Texture* texture;
  };
  struct Page {
    SDL_Surface* source = nullptr;
    std::vector<std::pair<int, int>> uses;  // scale key, requests this frame
    std::vector<Copy> copies;
    std::vector<int> failed;  // keys that could not be made
  };
  static int key_of(float scale) { return int(scale * 1024.0f + 0.5f); }
  std::unordered_map<uint32_t, Page> pages_;
};

}  // namespace engine::sdl
