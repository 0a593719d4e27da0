/*
 * Works out the values that a description implies: ramp positions, an effect's length and a song's
 * bars.
 */
#include <algorithm>
#include <cmath>

#include "description.h"

namespace synth {

double Ramp::progress(double t) const {
  if (time <= 0) return 1;
  // Clamping holds the ramp at its ends outside its time. Halfway, EaseOut gives 0.875 and EaseIn
  // 0.125.
  double s = std::clamp(t / time, 0.0, 1.0);
  switch (curve) {
    case Curve::Linear: return s;
    case Curve::EaseOut: return 1 - (1 - s) * (1 - s) * (1 - s);
    case Curve::EaseIn: return s * s * s;
  }
  return s;
}

double Effect::natural_seconds() const {
  double end = 0;
  for (auto& layer : layers) end = std::max(end, layer.start + layer.held_alone() + layer.envelope.release);
  return end + 0.002;
}

int Music::total_bars() const {
  int bars = 0;
  for (auto& s : song) bars += s.bars;
  return bars;
}

double Ramp::octave_at(double t) const {
  if (is_constant()) return from;
  // Halfway from 200 to 800 Hz this gives 400, not 500.
  return from * std::exp2(std::log2(to / from) * progress(t));
}

}  // namespace synth
