#pragma once
// The screen-pixel grid the cameras move on and the orthographic sizes that keep it whole.
#include <cmath>

namespace camera_grid {

// v rounded to the nearest multiple of 1/units_per_step; halves go to the even neighbour so
// that a value sitting on a half step does not creep in one direction. A grid of zero or less
// (or not a number) leaves v as it is.
inline float round_to_grid(float v, float units_per_step) {
  if (!(units_per_step > 0) || !std::isfinite(units_per_step)) return v;
  const double u = double(v * units_per_step);
  double r = std::floor(u);
  const double fraction = u - r;
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(r, 2.0) != 0.0)) r += 1.0;
  return float(r / double(units_per_step));
}

// The fewest whole screen pixels per world unit the snap allows, so a huge size cannot
// round down to zero pixels per unit.
inline constexpr int kMinPixelsPerUnit = 5;

// The orthographic size nearest to `size` whose pixels per unit on a view `screen_height`
// pixels high is a whole multiple of 5 (remainders 1 and 2 round down, 3 and 4 up), never
// below 5. A height or size of zero or less (or not a number) gives `size` back unchanged.
inline float snap_orthographic_size(float screen_height, float size) {
  if (!(screen_height > 0) || !(size > 0) || !std::isfinite(screen_height) || !std::isfinite(size)) return size;
  const double half_height = double(screen_height) * 0.5;
  const double raw = std::trunc(half_height / double(size));
  long p = raw > 1e9 ? 1000000000L : long(raw);
  const long r = p % 5;
  p = r > 2 ? p + (5 - r) : p - r;
  if (p < kMinPixelsPerUnit) p = kMinPixelsPerUnit;
  return float(half_height / double(p));
}

}  // namespace camera_grid
