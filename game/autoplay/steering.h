#pragma once
// Small pieces the automated player and its boss tactic share.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/math.h"

namespace autoplay {

// A quarter turn anticlockwise.
inline engine::Vec2 perpendicular(engine::Vec2 v) { return {-v.y, v.x}; }

inline bool in_view(engine::Vec2 p, engine::Vec2 centre, engine::Vec2 half) {
  return std::fabs(p.x - centre.x) <= half.x && std::fabs(p.y - centre.y) <= half.y;
}

// Seconds between trace lines on the log: TREADFIRE_AUTOPLAY_TRACE, at least half a second;
// 0 when it is not set.
inline double trace_period_from_env() {
  const char* t = std::getenv("TREADFIRE_AUTOPLAY_TRACE");
  return t ? std::max(0.5, std::atof(t)) : 0.0;
}

}  // namespace autoplay
