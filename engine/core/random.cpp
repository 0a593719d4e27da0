/*
 * Turns a 64-bit seed into a repeatable stream that the ranges, reals and circle points all draw
 * from, so the order of calls decides what each gets.
 */
#include "engine/core/random.h"

#include <cmath>

namespace engine {
namespace {
uint64_t splitmix64(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
}  // namespace

void Random::set_seed(uint64_t seed) {
  seed_ = seed;
  uint64_t x = seed;
  state_[0] = splitmix64(x);
  state_[1] = splitmix64(x);
  // An all-zero state would yield zeros forever.
  if ((state_[0] | state_[1]) == 0) state_[1] = 1;
}

// xoroshiro128+
uint32_t Random::next_u32() {
  uint64_t s0 = state_[0], s1 = state_[1];
  uint64_t result = s0 + s1;
  s1 ^= s0;
  state_[0] = ((s0 << 24) | (s0 >> 40)) ^ s1 ^ (s1 << 16);
  state_[1] = (s1 << 37) | (s1 >> 27);
  return uint32_t(result >> 32);
}

int Random::range(int lo, int hi) {
  if (hi <= lo) return lo;
  // Taken in 64 bits because hi - lo can overflow an int; span 10 and a raw draw of 2^31 give lo +
  // 5.
  uint64_t span = uint64_t(int64_t(hi) - int64_t(lo));
  return int(int64_t(lo) + int64_t((uint64_t(next_u32()) * span) >> 32));
}

float Random::value() { return float(double(next_u32()) / 4294967295.0); }

float Random::range(float lo, float hi) { return lo + (hi - lo) * value(); }

Vec2 Random::inside_unit_circle() {
  float angle = range(0.0f, 2.0f * kPi);
  // The square root spreads points evenly over the area instead of crowding the centre.
  float radius = std::sqrt(value());
  return {std::cos(angle) * radius, std::sin(angle) * radius};
}

Vec2 Random::on_unit_circle() {
  float angle = range(0.0f, 2.0f * kPi);
  return {std::cos(angle), std::sin(angle)};
}

}  // namespace engine
