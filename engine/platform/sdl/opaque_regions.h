#pragma once
// Which rectangles of a texture are fully opaque. Opaque rectangles can be copied without
// blending: the software renderer then copies rows instead of blending every pixel, with the
// same result. Each rectangle asked about is scanned once in the texture's own pixels and the
// answer kept (frames ask about the same few hundred sprite frames over and over), so nothing
// the size of the texture is held besides its pixels.
#include <cstddef>
#include <cstdint>
#include <unordered_map>

namespace engine::sdl {

class OpaqueRegions {
 public:
  // 4-byte pixels whose alpha is the byte at first_alpha + y * row_bytes + x * 4; they must
  // stay in place until the next set_source or clear.
  void set_source(const uint8_t* first_alpha, int width, int height, std::size_t row_bytes);
  void clear();
  // The texels a quad with these texture coordinates samples (0..1, either order).
  bool opaque(float u0, float v0, float u1, float v1) const;

  // Answers kept before the table starts over (a frame asks about far fewer).
  static constexpr std::size_t kMaxAnswers = 1 << 14;

 private:
  bool scan(int x0, int y0, int x1, int y1) const;

  const uint8_t* alpha_ = nullptr;
  std::size_t row_bytes_ = 0;
  int width_ = 0, height_ = 0;
  mutable std::unordered_map<uint64_t, bool> answers_;
};

}  // namespace engine::sdl
