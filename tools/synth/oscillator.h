#pragma once
// Band-limited (polyBLEP) waveforms of a phase in [0, 1). Each starts at zero or at its edge, so
// that an attack of a millisecond or two is enough to start cleanly.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "description.h"

namespace synth {

inline double wrap_phase(double p) { return p - std::floor(p); }

constexpr int kSineTableSize = 2048;
// One cycle of sine plus a guard point, filled before main runs.
extern const double* const kSineTable;

// sin(2π phase) from a table: far cheaper than std::sin per sample and accurate to about 3e-7,
// well under one step of 16 bits.
inline double sine_of_phase(double phase) {
  double x = wrap_phase(phase) * kSineTableSize;
  int i = std::min(static_cast<int>(x), kSineTableSize - 1);
  double f = x - i;
  return kSineTable[i] + (kSineTable[i + 1] - kSineTable[i]) * f;
}

// Smooths a unit step at phase 0 over one sample either side.
inline double poly_blep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1;
  }
  if (t > 1 - dt) {
    t = (t - 1) / dt;
    return t * t + t + t + 1;
  }
  return 0;
}

inline double oscillate(Wave wave, double phase, double dt, double duty) {
  switch (wave) {
    case Wave::Sine:
      return sine_of_phase(phase);
    case Wave::Saw:
      return 2 * phase - 1 - poly_blep(phase, dt);
    case Wave::Square: {
      double v = phase < duty ? 1.0 : -1.0;
      v += poly_blep(phase, dt);
      v -= poly_blep(wrap_phase(phase + 1 - duty), dt);
      return v - (2 * duty - 1);  // no DC, whatever the duty
    }
    case Wave::Triangle:
      return 4 * std::abs(wrap_phase(phase + 0.75) - 0.5) - 1;
    case Wave::Noise:
      return 0;
  }
  return 0;
}

}  // namespace synth
