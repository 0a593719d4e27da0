#pragma once
// Which rectangles of a texture are fully opaque, answered in constant time from a table of
// transparent-pixel counts. Opaque rectangles can be copied without blending: the software
// renderer then copies rows instead of blending every pixel, with the same result.
#include <cstdint>
#include <vector>

namespace engine::sdl {

class OpaqueRegions {
 public:
  // alpha(x, y) for every pixel, rows from the top.
  template <class AlphaAt>
  void build(int width, int height, AlphaAt alpha) {
    width_ = width;
    height_ = height;
    counts_.assign(std::size_t(width + 1) * std::size_t(height + 1), 0);
    for (int y = 0; y < height; ++y) {
      uint32_t row = 0;
      for (int x = 0; x < width; ++x) {
        row += alpha(x, y) < 255 ? 1u : 0u;
        at(x + 1, y + 1) = at(x + 1, y) + row;
      }
    }
  }
  void clear() {
    counts_.clear();
    width_ = height_ = 0;
  }
  // The texels a quad with these texture coordinates samples (0..1, either order).
  bool opaque(float u0, float v0, float u1, float v1) const;

 private:
  uint32_t& at(int x, int y) { return counts_[std::size_t(y) * std::size_t(width_ + 1) + std::size_t(x)]; }
  uint32_t at(int x, int y) const { return counts_[std::size_t(y) * std::size_t(width_ + 1) + std::size_t(x)]; }
  int width_ = 0, height_ = 0;
  std::vector<uint32_t> counts_;
};

}  // namespace engine::sdl
