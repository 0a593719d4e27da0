#pragma once
// What a sound description says, once read and checked: an effect (layers played once, or a
// seamless loop) or a piece of music (instruments, patterns and a song order).
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace synth {

enum class Wave { Sine, Square, Saw, Triangle, Noise };
enum class FilterKind { Lowpass, Highpass, Bandpass };
enum class Curve { Linear, EaseOut, EaseIn };

// A value moving from `from` to `to` over `time` seconds after its layer starts. Pitch and cutoff
// ramps move evenly in octaves, the others evenly in their own unit.
struct Ramp {
  double from = 0;
  double to = 0;
  double time = 0;
  Curve curve = Curve::Linear;

  static Ramp constant(double value) { return Ramp{value, value, 0, Curve::Linear}; }
  bool is_constant() const { return time <= 0 || from == to; }
  // Fraction of the way from `from` to `to` at t seconds, after the curve.
  double progress(double t) const;
  double linear_at(double t) const { return from + (to - from) * progress(t); }
  double octave_at(double t) const;  // for frequencies; both ends must be > 0
};

struct Envelope {
  double attack = 0.002;
  double decay = 0;
  double sustain = 1;
  double release = 0.03;
};

struct Filter {
  FilterKind kind = FilterKind::Lowpass;
  Ramp cutoff = Ramp::constant(1000);  // Hz
  double q = 0.707;
  int poles = 2;  // 2 or 4 (two stages)
};

struct Lfo {
  double rate = 0;   // Hz
  double depth = 0;  // semitones for vibrato, 0..1 for tremolo
  double delay = 0;  // seconds before it fades in (vibrato)
};

struct Layer {
  Wave wave = Wave::Sine;
  std::optional<Ramp> pitch;  // Hz; none: the note's pitch (noise: none means white noise)
  Ramp bend = Ramp::constant(0);  // semitones added to the pitch
  Ramp duty = Ramp::constant(0.5);  // square only
  double fm_ratio = 0;              // 0: no frequency modulation
  Ramp fm_index = Ramp::constant(0);
  Lfo vibrato;
  Lfo tremolo;
  std::optional<Filter> filter;
  Envelope envelope;
  double drive = 0;  // soft clipping amount, 0 = clean
  double gain = 1;   // linear
  double start = 0;  // seconds after the note starts
  std::optional<double> length;  // seconds held before the release; none: the note's (effects: attack + decay)

  // How long the layer is held when it is played on its own, as in an effect.
  double held_alone() const { return length ? *length : envelope.attack + envelope.decay; }
};

struct Instrument {
  std::vector<Layer> layers;
  double gain = 1;  // linear
  double pan = 0;   // -1 left .. 1 right
  double reverb = 0;  // send, 0..1
  double echo = 0;    // send, 0..1
};

struct Effect {
  std::vector<Layer> layers;
  std::optional<double> duration;  // seconds; none: until the last layer has faded out
  bool loop = false;               // a seamless loop of `duration` seconds
  int rate = 44100;
  uint32_t seed = 1;
  double peak_db = -1;
  std::optional<double> loudness_db;  // RMS of the loudest 0.1 s; none: scaled to peak_db only

  // Seconds until the last layer has faded out.
  double natural_seconds() const;
};

struct PatternNote {
  int step = 0;        // from the pattern's start
  int length = 1;      // in steps
  double frequency = 0;  // Hz
  double velocity = 0.8;
};

struct Pattern {
  std::string name;
  int instrument = 0;
  int length = 0;  // steps, whole bars
  std::vector<PatternNote> notes;
};

struct SectionPart {
  int pattern = 0;
  double transpose = 0;  // semitones
};

struct Section {
  int bars = 1;
  std::vector<SectionPart> parts;
};

struct ReverbSettings {
  double size = 0.7;     // 0..1
  double damping = 0.5;  // 0..1
};

struct EchoSettings {
  double beats = 0.75;
  double feedback = 0.3;
  double damping = 0.3;  // 0..1, darkens each repeat
};

struct Music {
  double tempo = 120;  // beats per minute
  int beats_per_bar = 4;
  int steps_per_beat = 4;
  int rate = 32000;
  int channels = 2;
  uint32_t seed = 1;
  bool loop = true;
  double rms_db = -14;
  double peak_db = -1;
  double tail = 2;  // seconds of fade-out kept after a song that does not loop
  ReverbSettings reverb;
  EchoSettings echo;
  std::vector<std::string> instrument_names;
  std::vector<Instrument> instruments;
  std::vector<Pattern> patterns;
  std::vector<Section> song;

  int steps_per_bar() const { return beats_per_bar * steps_per_beat; }
  double step_seconds() const { return 60.0 / tempo / steps_per_beat; }
  int total_bars() const;
};

using Description = std::variant<Effect, Music>;

}  // namespace synth
