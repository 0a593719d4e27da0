/*
 * Answers whether a texture rectangle is fully opaque by turning its coordinates into whole
 * texels, scanning their alpha bytes once and caching the result. The pixels are borrowed, and new
 * ones must be announced through set_source, which drops the old answers.
 */
#include "engine/platform/sdl/opaque_regions.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

void OpaqueRegions::set_source(const uint8_t* first_alpha, int width, int height, std::size_t row_bytes) {
  alpha_ = first_alpha;
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  row_bytes_ = row_bytes;
  answers_.clear();
}

void OpaqueRegions::clear() {
  alpha_ = nullptr;
  width_ = height_ = 0;
  answers_.clear();
}

bool OpaqueRegions::scan(int x0, int y0, int x1, int y1) const {
  for (int y = y0; y < y1; ++y) {
    const uint8_t* a = alpha_ + std::size_t(y) * row_bytes_ + std::size_t(x0) * 4;
    // Stops at the first texel below 255, so only opaque rectangles cost a full scan.
    for (int x = x0; x < x1; ++x, a += 4)
      if (*a != 255) return false;
  }
  return true;
}

bool OpaqueRegions::opaque(float u0, float v0, float u1, float v1) const {
  if (!alpha_ || width_ == 0 || height_ == 0) return false;
  if (u0 > u1) std::swap(u0, u1);
  if (v0 > v1) std::swap(v0, v1);
  // Generous by a texel each way: filtering may reach the neighbours.
  const int x0 = std::clamp(int(std::floor(u0 * float(width_))) - 1, 0, width_);
  // At width 256, u from 0.25 to 0.5 covers texels 64 to 128 and is widened to 63 up to, not
  // including, 129.
  const int x1 = std::clamp(int(std::ceil(u1 * float(width_))) + 1, 0, width_);
  const int y0 = std::clamp(int(std::floor(v0 * float(height_))) - 1, 0, height_);
  const int y1 = std::clamp(int(std::ceil(v1 * float(height_))) + 1, 0, height_);
  if (x1 <= x0 || y1 <= y0) return false;
  // Four corners of 16 bits each, so keys are distinct for sizes up to 65535.
  const uint64_t key = uint64_t(uint16_t(x0)) | uint64_t(uint16_t(y0)) << 16 | uint64_t(uint16_t(x1)) << 32 |
                       uint64_t(uint16_t(y1)) << 48;
  if (auto it = answers_.find(key); it != answers_.end()) return it->second;
  if (answers_.size() >= kMaxAnswers) answers_.clear();
  const bool answer = scan(x0, y0, x1, y1);
  answers_.emplace(key, answer);
  return answer;
}

}  // namespace engine::sdl
