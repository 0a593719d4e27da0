#pragma once
// Rendered sound: interleaved float samples in [-1, 1].
#include <cstddef>
#include <vector>

namespace synth {

struct Audio {
  int rate = 44100;
  int channels = 1;
  bool loop = false;
  std::vector<float> samples;

  size_t frames() const { return channels > 0 ? samples.size() / channels : 0; }
  double seconds() const { return rate > 0 ? static_cast<double>(frames()) / rate : 0; }
};

}  // namespace synth
