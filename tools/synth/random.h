#pragma once
// A small seeded generator, so that noise is the same on every build and machine.
#include <cstdint>

namespace synth {

// Mixes numbers into a well-spread seed (splitmix64 finaliser).
inline uint64_t mix_seed(uint64_t a, uint64_t b = 0, uint64_t c = 0) {
  uint64_t z = a * 0x9E3779B97F4A7C15ull + b * 0xBF58476D1CE4E5B9ull + c * 0x94D049BB133111EBull + 0x2545F4914F6CDD1Dull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

class NoiseSource {
 public:
  explicit NoiseSource(uint64_t seed = 1) { reset(seed); }
  void reset(uint64_t seed) { state_ = seed ? seed : 0x853C49E6748FEA9Bull; }
  // Uniform in [-1, 1).
  float next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return static_cast<float>(static_cast<int64_t>(state_ >> 11) - (int64_t(1) << 52)) * (1.0f / float(int64_t(1) << 52));
  }

 private:
  uint64_t state_;
};

}  // namespace synth
