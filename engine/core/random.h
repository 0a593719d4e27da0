#pragma once
// Seedable random source. Integer ranges exclude the upper bound; real ranges include both.
// The mapping from raw bits is our own so results are identical on every platform.
#include <cstdint>

#include "engine/core/math.h"

namespace engine {

class Random {
 public:
  explicit Random(uint64_t seed = 12345) { set_seed(seed); }
  void set_seed(uint64_t seed);
  uint64_t seed() const { return seed_; }

  uint32_t next_u32();
  // Integer in [lo, hi); returns lo when hi <= lo.
  int range(int lo, int hi);
  // Real in [lo, hi], both included.
  float range(float lo, float hi);
  // Real in [0, 1].
  float value();
  Vec2 inside_unit_circle();
  Vec2 on_unit_circle();

 private:
  uint64_t seed_ = 0;
  uint64_t state_[2] = {0, 0};
};

}  // namespace engine
