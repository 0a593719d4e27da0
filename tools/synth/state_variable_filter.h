#pragma once
// A two-pole state-variable filter (trapezoidal form): stays stable and smooth while its cutoff
// moves, which sweeps need. Low, high and band (unity gain at the centre) from one structure.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "description.h"

namespace synth {

class StateVariableFilter {
 public:
  void set(double cutoff, double q, int rate) {
    double fc = std::clamp(cutoff, 10.0, 0.45 * rate);
    g_ = std::tan(std::numbers::pi * fc / rate);
    k_ = 1.0 / q;
    a1_ = 1.0 / (1.0 + g_ * (g_ + k_));
    a2_ = g_ * a1_;
    a3_ = g_ * a2_;
  }

  double process(double x, FilterKind kind) {
    double v3 = x - ic2_;
    double v1 = a1_ * ic1_ + a2_ * v3;
    double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2 * v1 - ic1_;
    ic2_ = 2 * v2 - ic2_;
    switch (kind) {
      case FilterKind::Lowpass: return v2;
      case FilterKind::Highpass: return x - k_ * v1 - v2;
      case FilterKind::Bandpass: return k_ * v1;
    }
    return v2;
  }

 private:
  double g_ = 0, k_ = 1, a1_ = 0, a2_ = 0, a3_ = 0;
  double ic1_ = 0, ic2_ = 0;
};

}  // namespace synth
