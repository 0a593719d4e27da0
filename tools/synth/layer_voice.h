#pragma once
// One layer of one note, rendered sample by sample: oscillator (or noise), tremolo, filter,
// envelope, drive, gain.
#include <cstddef>
#include <cstdint>

#include "description.h"
#include "envelope_state.h"
#include "random.h"
#include "state_variable_filter.h"

namespace synth {

struct NoteInput {
  double frequency = 261.6255653;  // Hz, for layers that follow the note
  double gate = 0;                 // seconds held (a layer's own length wins)
  double velocity = 1;
  uint64_t seed = 1;
};

class LayerVoice {
 public:
  // With `period` > 0 the voice is a seamless loop of that many frames: no envelope, every rate
  // rounded to whole cycles per period, and restart_period() brings noise and phases back.
  LayerVoice(const Layer& layer, const NoteInput& note, int rate, long period = 0);

  // Frames of silence before the layer begins (its "start").
  long start_frames() const { return start_frames_; }
  // Overwrites out[0..count) and returns how many frames it wrote before the layer ended.
  size_t render(float* out, size_t count);
  bool done() const { return envelope_.done(); }
  void restart_period();

 private:
  double next();
  double frequency_at(double t) const;
  double snap(double hz) const;

  const Layer& layer_;
  int rate_;
  long period_;
  long start_frames_ = 0;
  long position_ = 0;
  double note_frequency_;
  double velocity_;
  uint64_t seed_;
  bool dynamic_pitch_ = false;
  bool dynamic_cutoff_ = false;
  double fixed_increment_ = 0;
  double pitch_increment_ = 0;
  double phase_ = 0;
  double fm_phase_ = 0;
  double vibrato_phase_ = 0;
  double tremolo_phase_ = 0;
  double tremolo_increment_ = 0;
  double vibrato_increment_ = 0;
  double hold_phase_ = 1;  // noise with a pitch: sample-and-hold
  double held_ = 0;
  double drive_norm_ = 1;
  double seconds_per_frame_ = 0;
  bool fm_index_constant_ = true;
  bool duty_constant_ = true;
  NoiseSource noise_;
  EnvelopeState envelope_;
  StateVariableFilter filter_[2];
};

}  // namespace synth
