#pragma once
// Fill fractions of bars: a maximum of zero or less, or any NaN, shows an empty bar.
#include <cmath>

#include "engine/core/math.h"

namespace engine {

inline float fill_fraction(float value, float maximum) {
  if (!(maximum > 0) || std::isnan(value)) return 0.0f;
  return clamp01(value / maximum);
}

}  // namespace engine
