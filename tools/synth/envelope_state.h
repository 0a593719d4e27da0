/*
 * Turns envelope settings and a gate time into one gain for each next() call. The stage moves from
 * Attack to Decay when the level reaches 1, to Release once the gate has passed, and then to Done,
 * where next() returns 0. The gate is tested before the stage is stepped, so a gate shorter than
 * the attack releases from whatever level was reached. steady() skips the gate and holds 1.
 */
#pragma once
// An ADSR envelope stepped one sample at a time. Decay and release fall exponentially (-60 dB at
// their time) and the release lands exactly on zero, so a note never ends with a step.
#include <cmath>

#include "description.h"

namespace synth {

class EnvelopeState {
 public:
  EnvelopeState(const Envelope& env, double gate_seconds, int rate)
      : sustain_(env.sustain), gate_(static_cast<long>(std::lround(gate_seconds * rate))) {
    // A step of 2 passes 1 on the first sample, so a zero attack starts at full level. The zero
    // coefficients below likewise finish decay or release in one sample.
    attack_step_ = env.attack > 0 ? 1.0 / (env.attack * rate) : 2.0;
    decay_coef_ = env.decay > 0 ? std::exp(-kLn1000 / (env.decay * rate)) : 0.0;
    release_coef_ = env.release > 0 ? std::exp(-kLn1000 / (env.release * rate)) : 0.0;
  }

  // Always on, for loops.
  static EnvelopeState steady() { return EnvelopeState(); }

  double next() {
    if (stage_ != Stage::Release && stage_ != Stage::Done && position_ >= gate_ && !steady_) {
      stage_ = Stage::Release;
      release_from_ = level_;
      remaining_ = 1.0;
    }
    ++position_;
    switch (stage_) {
      case Stage::Attack:
        level_ += attack_step_;
        if (level_ >= 1.0) level_ = 1.0, stage_ = Stage::Decay;
        break;
      case Stage::Decay:
        level_ = sustain_ + (level_ - sustain_) * decay_coef_;
        break;
      case Stage::Release:
        remaining_ *= release_coef_;
        if (remaining_ <= kFloor) {
          level_ = 0, stage_ = Stage::Done;
        } else {
          // Shifts and rescales the exponential so that it meets zero at the floor: with
          // remaining_ at 0.5 the factor is 0.499 / 0.999, about 0.4995.
          level_ = release_from_ * (remaining_ - kFloor) / (1.0 - kFloor);
        }
        break;
      case Stage::Done:
        level_ = 0;
        break;
    }
    return level_;
  }

  bool done() const { return stage_ == Stage::Done; }

 private:
  enum class Stage { Attack, Decay, Release, Done };
  static constexpr double kLn1000 = 6.907755278982137;
  // Matches kLn1000: exp(-kLn1000) is 0.001, so remaining_ gets here after about release * rate
  // samples.
  static constexpr double kFloor = 0.001;

  EnvelopeState() : steady_(true) { stage_ = Stage::Decay, level_ = 1, sustain_ = 1, decay_coef_ = 1; }

  Stage stage_ = Stage::Attack;
  double level_ = 0;
  double sustain_ = 1;
  long gate_ = 0;
  long position_ = 0;
  double attack_step_ = 1;
  double decay_coef_ = 0;
  double release_coef_ = 0;
  double release_from_ = 0;
  double remaining_ = 1;
  bool steady_ = false;
};

}  // namespace synth
