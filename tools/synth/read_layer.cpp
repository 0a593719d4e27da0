// Layers and instruments.
#include <cctype>
#include <cmath>

#include "note_names.h"
#include "readers.h"

namespace synth {

namespace {

// Upper limit for the times in a layer: sweeps, envelope stages, vibrato delay, start and length.
constexpr double kMaxSeconds = 120;

Curve read_curve(const Field& field) {
  std::string name = field.text();
  if (name == "linear") return Curve::Linear;
  if (name == "ease_out") return Curve::EaseOut;
  if (name == "ease_in") return Curve::EaseIn;
  field.fail("unknown curve \"" + name + "\" (expected " + word_list({"linear", "ease_out", "ease_in"}) + ")");
}

// Accepts a note name or a number from 1 to 20000. The type is tested before number() so that the
// message can mention both forms.
double read_pitch_value(const Field& field) {
  if (field.is_string()) {
    std::string name = field.text();
    auto hz = note_frequency(name);
    if (!hz) field.fail("\"" + name + "\" is not a note (expected a name such as A4, F#3 or Bb2, or a frequency in Hz)");
    return *hz;
  }
  if (!field.is_number()) field.fail("expected a frequency in Hz or a note name, found " + kind_of(field.json()));
  return field.number(1, 20000);
}

// A constant, or {"from", "to", "time", "curve"}. `value` reads one end.
template <typename ReadValue>
Ramp read_ramp(const Field& field, ReadValue value, bool steady) {
  // Anything but an object goes to `value` as a constant, and `value` itself rejects a wrong type.
  // This comes before the steady test, so loops still accept plain values.
  if (!field.is_object()) return Ramp::constant(value(field));
  // The test is on the form, not the numbers: in a loop even a sweep whose "from" equals its "to"
  // is refused.
  if (steady) field.fail("a looping sound cannot sweep; give one value");
  field.expect_object({"from", "to", "time", "curve"});
  Ramp ramp;
  ramp.from = value(field.at("from"));
  ramp.to = value(field.at("to"));
  ramp.time = field.at("time").number(0, kMaxSeconds);
  if (auto c = field.find("curve")) ramp.curve = read_curve(*c);
  return ramp;
}

// Makes the `value` argument for read_ramp. The limits are captured by copy because the lambda
// outlives this call.
auto number_in(double low, double high) {
  return [low, high](const Field& f) { return f.number(low, high); };
}

Wave read_wave(const Field& field) {
  std::string name = field.text();
  if (name == "sine") return Wave::Sine;
  if (name == "square") return Wave::Square;
  if (name == "saw") return Wave::Saw;
  if (name == "triangle") return Wave::Triangle;
  if (name == "noise") return Wave::Noise;
  field.fail("unknown wave \"" + name + "\" (expected " + word_list({"sine", "square", "saw", "triangle", "noise"}) + ")");
}

Filter read_filter(const Field& field, bool steady) {
  field.expect_object({"type", "cutoff", "q", "poles"});
  Filter filter;
  // Kept as a Field so that an unknown name is reported at "type" and not at the whole filter.
  Field type = field.at("type");
  std::string name = type.text();
  if (name == "lowpass") filter.kind = FilterKind::Lowpass;
  else if (name == "highpass") filter.kind = FilterKind::Highpass;
  else if (name == "bandpass") filter.kind = FilterKind::Bandpass;
  else type.fail("unknown filter \"" + name + "\" (expected " + word_list({"lowpass", "highpass", "bandpass"}) + ")");
  filter.cutoff = read_ramp(field.at("cutoff"), number_in(10, 20000), steady);
  filter.q = field.number_or("q", 0.707, 0.1, 30);
  // The range check lets 2, 3 and 4 through, so 3 needs its own test. The default is 2, so a 3
  // must have come from the file and at("poles") finds it.
  filter.poles = field.integer_or("poles", 2, 2, 4);
  if (filter.poles == 3) field.at("poles").fail("poles must be 2 or 4");
  return filter;
}

// Each default is the value a fresh Envelope already holds, so a field left out keeps it.
Envelope read_envelope(const Field& field) {
  field.expect_object({"attack", "decay", "sustain", "release"});
  Envelope env;
  env.attack = field.number_or("attack", env.attack, 0, kMaxSeconds);
  env.decay = field.number_or("decay", env.decay, 0, kMaxSeconds);
  env.sustain = field.number_or("sustain", env.sustain, 0, 1);
  env.release = field.number_or("release", env.release, 0, kMaxSeconds);
  return env;
}

// Vibrato and tremolo share this reader: vibrato allows a depth up to 12 and a delay, tremolo a
// depth up to 1. Without with_delay, "delay" is missing from the accepted keys.
Lfo read_lfo(const Field& field, double max_depth, bool with_delay) {
  if (with_delay) field.expect_object({"rate", "depth", "delay"});
  else field.expect_object({"rate", "depth"});
  Lfo lfo;
  lfo.rate = field.at("rate").number(0.01, 200);
  lfo.depth = field.at("depth").number(0, max_depth);
  if (with_delay) lfo.delay = field.number_or("delay", 0, 0, kMaxSeconds);
  return lfo;
}

// Amplitude decibels: 0 dB gives 1, 20 dB gives 10 and -20 dB gives 0.1.
double db_to_gain(double db) { return std::pow(10.0, db / 20.0); }

}  // namespace

Layer read_layer(const Field& field, const LayerRules& rules) {
  field.expect_object({"wave", "pitch", "bend", "duty", "fm", "vibrato", "tremolo", "filter", "envelope", "drive",
                       "gain_db", "start", "length"});
  Layer layer;
  // The wave comes first because the checks on pitch, duty and fm below depend on it.
  layer.wave = read_wave(field.at("wave"));
  // A pitch may be left out for noise, and for instrument layers, whose rules leave needs_pitch
  // false because the notes bring their own frequency.
  if (auto f = field.find("pitch")) layer.pitch = read_ramp(*f, read_pitch_value, rules.steady);
  else if (rules.needs_pitch && layer.wave != Wave::Noise)
    field.fail("missing field \"pitch\" (a sound effect's tonal layer needs its frequency or note)");
  if (auto f = field.find("bend")) layer.bend = read_ramp(*f, number_in(-96, 96), rules.steady);
  if (auto f = field.find("duty")) {
    // Reported as an error rather than ignored, so a setting that would have no effect does not go
    // unnoticed.
    if (layer.wave != Wave::Square) f->fail("only a square wave has a duty cycle");
    layer.duty = read_ramp(*f, number_in(0.02, 0.98), rules.steady);
  }
  if (auto f = field.find("fm")) {
    if (layer.wave == Wave::Noise) f->fail("noise cannot be frequency-modulated");
    f->expect_object({"ratio", "index"});
    layer.fm_ratio = f->at("ratio").number(0.01, 32);
    layer.fm_index = read_ramp(f->at("index"), number_in(0, 50), rules.steady);
  }
  if (auto f = field.find("vibrato")) {
    if (rules.steady) f->fail("a looping sound cannot have vibrato (its pitch would not come round)");
    layer.vibrato = read_lfo(*f, 12, true);
  }
  // Tremolo is still allowed in a loop, unlike vibrato.
  if (auto f = field.find("tremolo")) layer.tremolo = read_lfo(*f, 1, false);
  if (auto f = field.find("filter")) layer.filter = read_filter(*f, rules.steady);
  if (auto f = field.find("envelope")) {
    // The mere presence of the field is refused, whatever its values; "start" and "length" below
    // are treated the same way.
    if (rules.steady) f->fail("a looping sound plays its layers without an envelope");
    layer.envelope = read_envelope(*f);
  }
  layer.drive = field.number_or("drive", 0, 0, 50);
  // The file gives decibels but the layer stores a linear factor, so the default of 0 dB becomes
  // 1.
  layer.gain = db_to_gain(field.number_or("gain_db", 0, -96, 24));
  if (auto f = field.find("start")) {
    if (rules.steady) f->fail("a looping sound plays every layer for the whole loop");
    layer.start = f->number(0, kMaxSeconds);
  }
  if (auto f = field.find("length")) {
    if (rules.steady) f->fail("a looping sound plays every layer for the whole loop");
    layer.length = f->number(0, kMaxSeconds);
  }
  return layer;
}

// Keeps the order of the list, which matters for the sound: the renderers mix a layer's index into
// its noise seed.
std::vector<Layer> read_layers(const Field& list, const LayerRules& rules) {
  size_t n = list.size();
  if (n == 0) list.fail("expected at least one layer");
  std::vector<Layer> layers;
  for (size_t i = 0; i < n; ++i) layers.push_back(read_layer(list.item(i), rules));
  return layers;
}

namespace {

// Overwrites only what the field gives, so it can run on top of a shared instrument's settings.
// With a shared pan of 0.3 and only "gain_db": -20 here, pan stays 0.3 and gain becomes 0.1; the
// new gain replaces the shared one and does not multiply it.
void read_mix_settings(const Field& field, Instrument& instrument) {
  // The stored gain is linear, so it cannot serve as a decibel default as the fields below do; an
  // absent key must leave it untouched.
  if (auto f = field.find("gain_db")) instrument.gain = db_to_gain(f->number(-96, 24));
  instrument.pan = field.number_or("pan", instrument.pan, -1, 1);
  instrument.reverb = field.number_or("reverb", instrument.reverb, 0, 1);
  instrument.echo = field.number_or("echo", instrument.echo, 0, 1);
}

}  // namespace

Instrument read_shared_instrument(const Field& root) {
  // "use" is not accepted here, so a shared instrument cannot refer to another and loading goes
  // one level deep at most.
  root.expect_object({"layers", "gain_db", "pan", "reverb", "echo"});
  Instrument instrument;
  instrument.layers = read_layers(root.at("layers"), LayerRules{});
  read_mix_settings(root, instrument);
  return instrument;
}

Instrument read_instrument(const Field& field, const SharedInstrumentLoader& load_shared) {
  field.expect_object({"use", "layers", "gain_db", "pan", "reverb", "echo"});
  auto use = field.find("use");
  auto layers = field.find("layers");
  Instrument instrument;
  if (use && layers) layers->fail("give either \"use\" (a shared instrument) or \"layers\", not both");
  if (use) {
    std::string name = use->text();
    // The name becomes a file name inside the instrument directory, so dots and slashes are
    // refused: "../lead" fails and "soft-lead_2" passes. An empty name fails too.
    bool plain = !name.empty();
    for (char c : name) plain = plain && (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-');
    if (!plain) use->fail("\"" + name + "\" is not an instrument name (letters, digits, _ and - only)");
    // This replaces the whole instrument, so the file's own mix settings must be applied
    // afterwards, as read_mix_settings does below.
    instrument = load_shared(name, *use);
  } else if (layers) {
    instrument.layers = read_layers(*layers, LayerRules{});
  } else {
    field.fail("missing field \"layers\" (or \"use\" of a shared instrument)");
  }
  read_mix_settings(field, instrument);
  return instrument;
}

}  // namespace synth
