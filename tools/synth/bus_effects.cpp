/*
 * Turns one mono input sample at a time into a left and a right sample, using circular delay
 * lines. Each line is read before it is overwritten at the same index, so its length is its delay.
 * The outputs hold only delayed sound, not the input itself. State carries over between calls, so
 * samples must be fed in order.
 */
#include "bus_effects.h"

#include <algorithm>
#include <cmath>

namespace synth {

namespace {

// Delay lengths at 44.1 kHz, mutually prime so the echoes do not pile up; the right channel is
// a little longer for width.
constexpr int kCombLengths[8] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr int kAllPassLengths[4] = {556, 441, 341, 225};
constexpr int kStereoSpread = 23;
constexpr float kInputGain = 0.015f;
constexpr float kWetGain = 3.0f;

// Keeps the delay time the same at other sample rates: 1116 becomes 558 at 22050 Hz. The minimum
// of 1 keeps each line indexable.
size_t scaled(int length, int rate) { return std::max<size_t>(1, std::lround(length * rate / 44100.0)); }

}  // namespace

// A size from 0 to 1 gives a feedback from 0.7 to 0.98, which stays below 1 so the tail dies away.
Reverb::Reverb(const ReverbSettings& settings, int rate)
    : feedback_(static_cast<float>(0.7 + 0.28 * settings.size)), damping_(static_cast<float>(0.4 * settings.damping)) {
  for (int side = 0; side < 2; ++side) {
    for (int i = 0; i < 8; ++i) combs_[side][i].line.assign(scaled(kCombLengths[i] + side * kStereoSpread, rate), 0);
    for (int i = 0; i < 4; ++i)
      all_passes_[side][i].line.assign(scaled(kAllPassLengths[i] + side * kStereoSpread, rate), 0);
  }
}

float Reverb::comb(Comb& c, float in) {
  float out = c.line[c.at];
  // This one-pole low-pass sits inside the feedback loop, so each pass round the line loses more
  // treble.
  c.store = out * (1 - damping_) + c.store * damping_;
  c.line[c.at] = in + c.store * feedback_;
  if (++c.at == c.line.size()) c.at = 0;
  return out;
}

float Reverb::all_pass(AllPass& a, float in) {
  float delayed = a.line[a.at];
  float out = delayed - in;
  a.line[a.at] = in + delayed * 0.5f;
  if (++a.at == a.line.size()) a.at = 0;
  return out;
}

void Reverb::process(float in, float& left, float& right) {
  float x = in * kInputGain;
  float out[2] = {0, 0};
  for (int side = 0; side < 2; ++side) {
    for (auto& c : combs_[side]) out[side] += comb(c, x);
    for (auto& a : all_passes_[side]) out[side] = all_pass(a, out[side]);
  }
  left = out[0] * kWetGain;
  right = out[1] * kWetGain;
}

Echo::Echo(const EchoSettings& settings, double tempo, int rate)
    : feedback_(static_cast<float>(settings.feedback)), damping_(static_cast<float>(settings.damping)) {
  // At 120 beats per minute and 32000 Hz, 0.75 beats is 0.375 s, or 12000 samples.
  size_t length = std::max<size_t>(1, std::lround(settings.beats * 60.0 / tempo * rate));
  left_.assign(length, 0);
  right_.assign(length, 0);
}

void Echo::process(float in, float& left, float& right) {
  float from_left = left_[at_];
  float from_right = right_[at_];
  // With damping 0 the tone equals the delayed sample; higher values make it follow more slowly,
  // which dulls each repeat.
  tone_left_ += (from_left - tone_left_) * (1 - damping_);
  tone_right_ += (from_right - tone_right_) * (1 - damping_);
  // Ping-pong: the input starts on the left, each repeat crosses over.
  left_[at_] = in + tone_right_ * feedback_;
  right_[at_] = tone_left_ * feedback_;
  if (++at_ == left_.size()) at_ = 0;
  left = from_left;
  right = from_right;
}

}  // namespace synth
