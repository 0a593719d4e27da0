// Music: tempo, instruments, patterns and the song order.
#include <map>

#include "pattern_steps.h"
#include "readers.h"

namespace synth {

namespace {

constexpr double kMaxSongSeconds = 600;

// Turns the instrument's name into its index, so `instruments` must be complete before the first
// pattern is read.
Pattern read_pattern(const Field& field, const std::string& name, const std::map<std::string, int>& instruments,
                     int steps_per_bar) {
  field.expect_object({"instrument", "steps", "velocity"});
  Pattern pattern;
  pattern.name = name;
  Field instrument = field.at("instrument");
  std::string instrument_name = instrument.text();
  auto it = instruments.find(instrument_name);
  if (it == instruments.end()) {
    std::string known;
    for (auto& [n, _] : instruments) known += (known.empty() ? "" : ", ") + n;
    instrument.fail("unknown instrument \"" + instrument_name + "\" (this file defines: " + known + ")");
  }
  pattern.instrument = it->second;

  // One parser takes all the steps of the pattern, so a list of strings is read as one sequence,
  // not as separate patterns.
  StepParser parser(steps_per_bar, field.number_or("velocity", 0.8, 0, 1));
  Field steps = field.at("steps");
  std::string error;
  if (steps.is_string()) {
    if (!parser.feed(steps.text(), error)) steps.fail(error);
  } else if (steps.is_array()) {
    for (size_t i = 0; i < steps.size(); ++i) {
      Field line = steps.item(i);
      // In a list the error is placed at the faulty line; with a single string it goes to "steps"
      // itself.
      if (!parser.feed(line.text(), error)) line.fail(error);
    }
  } else {
    steps.fail("expected a string of steps or a list of them, found " + kind_of(steps.json()));
  }
  // Some errors show only once all the steps are in, so finish must succeed before the length and
  // notes are taken.
  if (!parser.finish(error)) steps.fail(error);
  // play_song moves forward by this length on each repeat, so it must stay above zero or that loop
  // would not end.
  pattern.length = parser.length();
  pattern.notes = parser.notes();
  return pattern;
}

SectionPart read_part(const Field& field, const std::map<std::string, int>& patterns) {
  SectionPart part;
  // A part is either a bare pattern name or an object with "pattern" and "transpose". name_field
  // follows whichever holds the name, so an unknown pattern is reported there.
  Field name_field = field;
  if (field.is_object()) {
    field.expect_object({"pattern", "transpose"});
    name_field = field.at("pattern");
    part.transpose = field.number_or("transpose", 0, -48, 48);
  }
  std::string name = name_field.text();
  auto it = patterns.find(name);
  if (it == patterns.end()) name_field.fail("unknown pattern \"" + name + "\"");
  part.pattern = it->second;
  return part;
}

void read_reverb(const Field& field, ReverbSettings& reverb) {
  field.expect_object({"size", "damping"});
  reverb.size = field.number_or("size", reverb.size, 0, 1);
  reverb.damping = field.number_or("damping", reverb.damping, 0, 1);
}

void read_echo(const Field& field, EchoSettings& echo) {
  field.expect_object({"beats", "feedback", "damping"});
  echo.beats = field.number_or("beats", echo.beats, 0.0625, 8);
  // Kept below 1 so that each repeat is quieter than the one before and the echo dies away.
  echo.feedback = field.number_or("feedback", echo.feedback, 0, 0.95);
  echo.damping = field.number_or("damping", echo.damping, 0, 1);
}

}  // namespace

// The order matters: patterns look up instruments and need the bar length from the two beat
// settings, and sections look up patterns.
Music read_music(const Field& root, const SharedInstrumentLoader& load_shared) {
  root.expect_object({"tempo", "beats_per_bar", "steps_per_beat", "rate", "channels", "seed", "loop", "rms_db",
                      "peak_db", "tail", "reverb", "echo", "instruments", "patterns", "song"});
  Music music;
  music.tempo = root.at("tempo").number(20, 400);
  music.beats_per_bar = root.integer_or("beats_per_bar", music.beats_per_bar, 1, 16);
  music.steps_per_beat = root.integer_or("steps_per_beat", music.steps_per_beat, 1, 16);
  music.rate = root.integer_or("rate", music.rate, 8000, 48000);
  music.channels = root.integer_or("channels", music.channels, 1, 2);
  music.seed = static_cast<uint32_t>(root.integer_or("seed", 1, 0, 1 << 30));
  music.loop = root.boolean_or("loop", music.loop);
  music.rms_db = root.number_or("rms_db", music.rms_db, -60, -3);
  music.peak_db = root.number_or("peak_db", music.peak_db, -24, 0);
  music.tail = root.number_or("tail", music.tail, 0, 30);
  if (auto f = root.find("reverb")) read_reverb(*f, music.reverb);
  if (auto f = root.find("echo")) read_echo(*f, music.echo);

  std::map<std::string, int> instrument_index;
  Field instruments = root.at("instruments");
  if (!instruments.is_object())
    instruments.fail("expected an object of named instruments, found " + kind_of(instruments.json()));
  // The loop takes only the keys from the raw JSON and fetches each value through find, so that
  // its Field knows its place for error messages. The library holds objects sorted by key, so
  // indices follow the names' order, not the file's.
  for (auto it = instruments.json().begin(); it != instruments.json().end(); ++it) {
    Field f = *instruments.find(it.key());
    // The size before the push is the index the new instrument will get: 0 for the first.
    // instrument_names grows in step, so both lists share that index.
    instrument_index[it.key()] = static_cast<int>(music.instruments.size());
    music.instrument_names.push_back(it.key());
    music.instruments.push_back(read_instrument(f, load_shared));
  }
  if (music.instruments.empty()) instruments.fail("expected at least one instrument");

  std::map<std::string, int> pattern_index;
  Field patterns = root.at("patterns");
  if (!patterns.is_object()) patterns.fail("expected an object of named patterns, found " + kind_of(patterns.json()));
  for (auto it = patterns.json().begin(); it != patterns.json().end(); ++it) {
    pattern_index[it.key()] = static_cast<int>(music.patterns.size());
    // The index is stored the same way as for instruments. An empty "patterns" object passes here,
    // but then no section can name a pattern.
    music.patterns.push_back(read_pattern(*patterns.find(it.key()), it.key(), instrument_index, music.steps_per_bar()));
  }

  Field song = root.at("song");
  size_t sections = song.size();
  if (sections == 0) song.fail("expected at least one section");
  for (size_t i = 0; i < sections; ++i) {
    Field entry = song.item(i);
    entry.expect_object({"bars", "play"});
    Section section;
    section.bars = entry.at("bars").integer(1, 1000);
    Field play = entry.at("play");
    // An empty "play" list gives a section without parts, which play_song leaves silent for its
    // bars.
    for (size_t p = 0; p < play.size(); ++p) section.parts.push_back(read_part(play.item(p), pattern_index));
    music.song.push_back(section);
  }
  // Needs the whole song, so it comes after the loop: 16 bars of 4 beats at tempo 120 last 16 * 4
  // * 60 / 120 = 32 s. The tail is not counted.
  const double seconds = music.total_bars() * music.beats_per_bar * 60.0 / music.tempo;
  if (seconds > kMaxSongSeconds)
    song.fail("the song lasts " + std::to_string(static_cast<int>(seconds)) + " s; the most is " +
              std::to_string(static_cast<int>(kMaxSongSeconds)) + " s");
  return music;
}

}  // namespace synth
