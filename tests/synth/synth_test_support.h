#pragma once
// Rendering and seam checks shared by the synthesizer's tests.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "tools/synth/audio.h"
#include "tools/synth/read_description.h"
#include "tools/synth/render.h"

namespace synth_test {

inline std::filesystem::path fixture(const std::string& name) {
  return std::filesystem::path(TREADFIRE_TEST_FIXTURES) / "synth" / name;
}

inline synth::Audio render_fixture(const std::string& name) {
  return synth::render(synth::read_description_file(fixture(name), fixture("instruments")));
}

// How much larger the step from the last frame to the first is than the largest step among the
// frames either side of the seam. A click shows as a jump many times the local movement.
inline double seam_ratio(const synth::Audio& audio, size_t around = 64) {
  const size_t frames = audio.frames();
  const int channels = audio.channels;
  auto at = [&](size_t i, int c) { return double(audio.samples[(i % frames) * channels + c]); };
  double worst = 0;
  for (int c = 0; c < channels; ++c) {
    double local = 1e-4;  // a floor of a few LSB, for near-silence
    for (size_t k = 1; k < around; ++k) {
      local = std::max(local, std::abs(at(frames - k, c) - at(frames - k - 1, c)));
      local = std::max(local, std::abs(at(k, c) - at(k - 1, c)));
    }
    worst = std::max(worst, std::abs(at(0, c) - at(frames - 1, c)) / local);
  }
  return worst;
}

}  // namespace synth_test
