/*
 * Produces the samples of one layer of one note. The constructor turns rates in Hz into phase
 * steps per frame and works out what stays constant; next() then runs source, tremolo, filter,
 * envelope and drive in that order, and render() repeats it until the count is met or the envelope
 * ends. With a positive period the envelope is steady and snap() fits the fixed rates to whole
 * cycles. The voice keeps a reference to its Layer, which must outlive it.
 */
#include "layer_voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "note_names.h"
#include "oscillator.h"

namespace synth {

namespace {

constexpr int kCutoffUpdateFrames = 16;
constexpr int kPitchUpdateFrames = 4;

double gate_of(const Layer& layer, const NoteInput& note) {
  return layer.length ? *layer.length : note.gate;
}

}  // namespace

LayerVoice::LayerVoice(const Layer& layer, const NoteInput& note, int rate, long period)
    : layer_(layer),
      rate_(rate),
      period_(period),
      note_frequency_(note.frequency),
      velocity_(note.velocity),
      seed_(note.seed),
      noise_(note.seed),
      envelope_(period > 0 ? EnvelopeState::steady() : EnvelopeState(layer.envelope, gate_of(layer, note), rate)) {
  start_frames_ = period > 0 ? 0 : std::lround(layer.start * rate);
  dynamic_pitch_ = (layer.pitch && !layer.pitch->is_constant()) || !layer.bend.is_constant() ||
                   layer.vibrato.depth > 0;
  dynamic_cutoff_ = layer.filter && !layer.filter->cutoff.is_constant();
  // Without a moving pitch, a bend curve or vibrato, the frequency at time 0 holds for the whole
  // note and one increment serves every frame.
  if (!dynamic_pitch_) fixed_increment_ = snap(frequency_at(0)) / rate;
  vibrato_increment_ = snap(layer.vibrato.rate) / rate;
  tremolo_increment_ = snap(layer.tremolo.rate) / rate;
  if (layer.filter) {
    for (auto& f : filter_) f.set(layer.filter->cutoff.from, layer.filter->q, rate);
  }
  // Dividing by tanh(drive) makes an input of 1 come out of the drive stage as 1, so drive changes
  // the shape and not the full-scale level.
  drive_norm_ = layer.drive > 0 ? 1.0 / std::tanh(layer.drive) : 1.0;
  seconds_per_frame_ = 1.0 / rate;
  fm_index_constant_ = layer.fm_index.is_constant();
  duty_constant_ = layer.duty.is_constant();
}

double LayerVoice::snap(double hz) const {
  if (period_ <= 0 || hz <= 0) return hz;
  // At 48000 frames per second and a period of 24000, 441 Hz makes 220.5 cycles, rounds to 221 and
  // comes back as 442 Hz. The minimum of one cycle keeps slow rates moving: 0.3 Hz becomes 2 Hz.
  double cycles = std::max(1.0, std::round(hz * period_ / rate_));
  return cycles * rate_ / period_;
}

double LayerVoice::frequency_at(double t) const {
  double base = layer_.pitch ? layer_.pitch->octave_at(t) : note_frequency_;
  double semitones = layer_.bend.linear_at(t);
  if (layer_.vibrato.depth > 0) {
    double fade = 1;
    // Vibrato waits for the delay and then grows to full depth over 0.2 s: with a delay of 0.5,
    // fade is 0.5 at t = 0.6.
    if (layer_.vibrato.delay > 0) fade = std::clamp((t - layer_.vibrato.delay) / 0.2, 0.0, 1.0);
    semitones += layer_.vibrato.depth * fade * sine_of_phase(vibrato_phase_);
  }
  return semitones == 0 ? base : base * semitones_to_ratio(semitones);
}

void LayerVoice::restart_period() {
  // Filter state and position_ carry on, so the filter does not start from rest again at the loop
  // point. Setting hold_phase_ to 1 makes pitched noise draw a new value on the next frame.
  noise_.reset(seed_);
  phase_ = fm_phase_ = vibrato_phase_ = tremolo_phase_ = 0;
  hold_phase_ = 1;
}

double LayerVoice::next() {
  const double t = position_ * seconds_per_frame_;
  // Moving pitch is worked out every few frames: smooth to the ear and much cheaper.
  if (dynamic_pitch_ && position_ % kPitchUpdateFrames == 0) pitch_increment_ = frequency_at(t) / rate_;
  double increment = dynamic_pitch_ ? pitch_increment_ : fixed_increment_;

  double value;
  if (layer_.wave == Wave::Noise) {
    if (layer_.pitch) {
      hold_phase_ += increment;
      // One random value is held until the phase wraps. Subtracting the floor keeps the fraction
      // even when an increment is above 1.
      if (hold_phase_ >= 1) hold_phase_ -= std::floor(hold_phase_), held_ = noise_.next();
      value = held_;
    } else {
      value = noise_.next();
    }
  } else {
    double phase = phase_;
    if (layer_.fm_ratio > 0) {
      double index = fm_index_constant_ ? layer_.fm_index.from : layer_.fm_index.linear_at(t);
      // The index is in radians, hence the division by 2π: an index of π moves the phase by up to
      // half a cycle. Only the local phase is shifted, so phase_ keeps its own steady advance.
      phase = wrap_phase(phase + index / (2 * std::numbers::pi) * sine_of_phase(fm_phase_));
      fm_phase_ = wrap_phase(fm_phase_ + (period_ > 0 ? snap(increment * rate_ * layer_.fm_ratio) / rate_
                                                      : increment * layer_.fm_ratio));
    }
    double duty = duty_constant_ ? layer_.duty.from : layer_.duty.linear_at(t);
    // A partial pushed past the Nyquist limit would fold back as a wrong note: leave it out.
    value = increment < 0.5 ? oscillate(layer_.wave, phase, increment, duty) : 0.0;
    phase_ = wrap_phase(phase_ + increment);
  }
  vibrato_phase_ = wrap_phase(vibrato_phase_ + vibrato_increment_);

  if (layer_.tremolo.depth > 0) {
    // The quarter-cycle offset starts the sine at its peak, so tremolo begins at full gain and
    // reaches 1 - depth half a cycle later.
    value *= 1 - layer_.tremolo.depth * (0.5 - 0.5 * sine_of_phase(wrap_phase(tremolo_phase_ + 0.25)));
    tremolo_phase_ = wrap_phase(tremolo_phase_ + tremolo_increment_);
  }

  if (layer_.filter) {
    const Filter& f = *layer_.filter;
    if (dynamic_cutoff_ && position_ % kCutoffUpdateFrames == 0) {
      double cutoff = f.cutoff.octave_at(t);
      for (auto& stage : filter_) stage.set(cutoff, f.q, rate_);
    }
    value = filter_[0].process(value, f.kind);
    if (f.poles == 4) value = filter_[1].process(value, f.kind);
  }

  value *= envelope_.next();
  // Drive follows the envelope, so loud moments are bent more than the quiet tail.
  if (layer_.drive > 0) value = std::tanh(layer_.drive * value) * drive_norm_;
  ++position_;
  return value * layer_.gain * velocity_;
}

size_t LayerVoice::render(float* out, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    // Tested before each frame: a result below count means the envelope has ended, and the rest of
    // out is left untouched.
    if (envelope_.done()) return i;
    out[i] = static_cast<float>(next());
  }
  return count;
}

}  // namespace synth
