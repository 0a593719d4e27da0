#include "engine/platform/sdl/opaque_regions.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

bool OpaqueRegions::opaque(float u0, float v0, float u1, float v1) const {
  if (counts_.empty()) return false;
  if (u0 > u1) std::swap(u0, u1);
  if (v0 > v1) std::swap(v0, v1);
  // Generous by a texel each way: filtering may reach the neighbours.
  const int x0 = std::clamp(int(std::floor(u0 * float(width_))) - 1, 0, width_);
  const int x1 = std::clamp(int(std::ceil(u1 * float(width_))) + 1, 0, width_);
  const int y0 = std::clamp(int(std::floor(v0 * float(height_))) - 1, 0, height_);
  const int y1 = std::clamp(int(std::ceil(v1 * float(height_))) + 1, 0, height_);
  if (x1 <= x0 || y1 <= y0) return false;
  return at(x1, y1) - at(x0, y1) - at(x1, y0) + at(x0, y0) == 0;
}

}  // namespace engine::sdl
