/*
 * Sets the final level of a clip, either by plain scaling to a peak or by a gain search under a
 * limiter. master_to_loudness() estimates a gain, has limiter_gain() find the reduction that keeps
 * the ceiling, measures the result and corrects the gain. Each pass starts from an untouched copy
 * of the samples, so limiting does not pile up from pass to pass.
 */
#include "mastering.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "levels.h"

namespace synth {

namespace {

constexpr double kLookaheadSeconds = 0.0015;
constexpr double kReleaseSeconds = 0.08;
constexpr int kLoudnessPasses = 3;

double rms_of(const std::vector<float>& samples) {
  if (samples.empty()) return 0;
  double sum = 0;
  for (float s : samples) sum += double(s) * s;
  return std::sqrt(sum / samples.size());
}

// Gain per frame that keeps |x| × gain ≤ ceiling, smoothed so that it never jumps: a window minimum
// and a box average of the same width (both never above the needed gain), then a slow release.
std::vector<float> limiter_gain(const std::vector<float>& samples, const Audio& format, double gain, double ceiling) {
  const int channels = format.channels;
  const long frames = static_cast<long>(samples.size() / channels);
  // The reach to either side, at least one frame: 72 at 48000 frames per second, which makes a
  // window of 145.
  const long w = std::max<long>(1, std::lround(kLookaheadSeconds * format.rate));
  auto index = [&](long i) {
    // The % operator keeps the sign of a negative i, so frames is added before the second one:
    // with 10 frames, -3 becomes 7. Clips that do not loop repeat their end frames instead.
    if (format.loop) return ((i % frames) + frames) % frames;
    return std::clamp<long>(i, 0, frames - 1);
  };

  std::vector<float> window_min(frames, 1.0f);
  for (long i = 0; i < frames; ++i) {
    double peak = 0;
    for (int c = 0; c < channels; ++c) peak = std::max(peak, std::abs(double(samples[i * channels + c])));
    // A peak of 0.5 with a gain of 4 and a ceiling of 0.8 needs 0.8 / 2 = 0.4.
    double needed = peak * gain > ceiling ? ceiling / (peak * gain) : 1.0;
    if (needed >= 1.0) continue;
    // Spreading the needed gain w frames both ways means that every value later averaged for frame
    // i is no higher than what i needs. It also lets the gain start falling before the peak
    // arrives.
    for (long j = i - w; j <= i + w; ++j) {
      float& m = window_min[index(j)];
      m = std::min(m, static_cast<float>(needed));
    }
  }

  // Box average through running sums, over a copy padded with what lies beyond each end.
  std::vector<float> padded(frames + 2 * w + 1);
  for (long j = 0; j < static_cast<long>(padded.size()); ++j) padded[j] = window_min[index(j - w)];
  std::vector<float> smooth(frames);
  double sum = 0;
  for (long j = 0; j < 2 * w + 1; ++j) sum += padded[j];
  for (long i = 0; i < frames; ++i) {
    // The average can rise a hair above the window minimum through rounding; never let it.
    smooth[i] = std::min(static_cast<float>(sum / (2 * w + 1)), window_min[i]);
    sum += padded[i + 2 * w + 1] - padded[i];
  }

  const double release = 1.0 - std::exp(-1.0 / (kReleaseSeconds * format.rate));
  std::vector<float> out(frames);
  double g = 1.0;
  // For a loop, the first pass serves to find the g left at the end; the second starts from it and
  // overwrites out.
  for (int pass = 0; pass < (format.loop ? 2 : 1); ++pass) {
    for (long i = 0; i < frames; ++i) {
      double target = smooth[i];
      // A fall is taken at once, since smooth already slopes down to it. A rise closes part of the
      // gap each frame and cannot overshoot, so g stays at or under smooth[i].
      g = target < g ? target : g + (target - g) * release;
      out[i] = static_cast<float>(g);
    }
  }
  return out;
}

}  // namespace

double db_to_linear(double db) { return std::pow(10.0, db / 20.0); }

double linear_to_db(double linear) {
  return linear > 0 ? 20.0 * std::log10(linear) : -std::numeric_limits<double>::infinity();
}

void normalize_peak(Audio& audio, double peak_db) {
  float peak = 0;
  for (float s : audio.samples) peak = std::max(peak, std::abs(s));
  if (peak <= 0) return;
  float scale = static_cast<float>(db_to_linear(peak_db) / peak);
  for (float& s : audio.samples) s *= scale;
}

void master_to_loudness(Audio& audio, double target_db, double peak_db, Loudness measure) {
  auto loudness = [&] {
    return measure == Loudness::Whole ? rms_of(audio.samples) : db_to_linear(measure_levels(audio).loudest_db);
  };
  double rms = loudness();
  if (rms <= 0 || audio.frames() == 0) return;
  const double target = db_to_linear(target_db);
  const double ceiling = db_to_linear(peak_db);
  const int channels = audio.channels;
  std::vector<float> source = audio.samples;
  double gain = target / rms;
  for (int pass = 0; pass < kLoudnessPasses; ++pass) {
    std::vector<float> g = limiter_gain(source, audio, gain, ceiling);
    for (size_t i = 0; i < audio.frames(); ++i)
      for (int c = 0; c < channels; ++c)
        audio.samples[i * channels + c] = static_cast<float>(source[i * channels + c] * gain * g[i]);
    double reached = loudness();
    if (reached <= 0) return;
    // Limiting lowers the loudness, so the gain is raised by the shortfall: reaching 0.16 for a
    // target of 0.2 multiplies it by 1.25. The number of passes is fixed, so a heavily limited
    // clip can end below the target.
    gain *= target / reached;
  }
}

void fade_out_end(Audio& audio, double seconds) {
  const size_t frames = audio.frames();
  const size_t fade = std::min(frames, static_cast<size_t>(std::lround(seconds * audio.rate)));
  for (size_t k = 0; k < fade; ++k) {
    size_t i = frames - fade + k;
    // Reaches exactly 0 on the last frame: a fade of 4 frames gives 0.75, 0.5, 0.25 and 0.
    double g = static_cast<double>(fade - 1 - k) / std::max<size_t>(1, fade);
    for (int c = 0; c < audio.channels; ++c) audio.samples[i * audio.channels + c] *= static_cast<float>(g);
  }
}

}  // namespace synth
