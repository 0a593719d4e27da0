/*
 * Measures peak, whole-clip RMS, the loudest short window and the jump across a loop's seam, from
 * interleaved samples. The window energy is a running sum, so the cost does not grow with the
 * window length. A clip without frames returns the default Levels.
 */
#include "levels.h"

#include <algorithm>
#include <cmath>

#include "mastering.h"

namespace synth {

namespace {
constexpr double kLoudestWindowSeconds = 0.1;
}

Levels measure_levels(const Audio& audio) {
  Levels levels;
  const size_t frames = audio.frames();
  const int channels = audio.channels;
  if (frames == 0) return levels;
  double peak = 0, sum = 0;
  for (float s : audio.samples) peak = std::max(peak, std::abs(double(s))), sum += double(s) * s;
  levels.peak_db = linear_to_db(peak);
  levels.rms_db = linear_to_db(std::sqrt(sum / audio.samples.size()));

  // At 48000 frames per second this is 4800 frames; a shorter clip is measured as a single window.
  const size_t window = std::clamp<size_t>(std::lround(kLoudestWindowSeconds * audio.rate), 1, frames);
  double running = 0, loudest = 0;
  auto frame_energy = [&](size_t i) {
    double e = 0;
    for (int c = 0; c < channels; ++c) e += double(audio.samples[i * channels + c]) * audio.samples[i * channels + c];
    return e;
  };
  for (size_t i = 0; i < frames; ++i) {
    running += frame_energy(i);
    if (i >= window) running -= frame_energy(i - window);
    // Only full windows count, the first one ending at i = window - 1.
    if (i + 1 >= window) loudest = std::max(loudest, running);
  }
  // The energy covers all channels, so the mean divides by window * channels and stays comparable
  // with rms_db.
  levels.loudest_db = linear_to_db(std::sqrt(std::max(0.0, loudest) / (window * channels)));

  for (int c = 0; c < channels; ++c) {
    levels.seam_jump = std::max(levels.seam_jump, std::abs(double(audio.samples[c]) -
                                                           audio.samples[(frames - 1) * channels + c]));
  }
  return levels;
}

}  // namespace synth
