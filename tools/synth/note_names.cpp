/*
 * Converts a note name to a frequency by way of its MIDI number, with A4 as 69, and gives no value
 * unless the whole name parses.
 */
#include "note_names.h"

#include <charconv>
#include <cmath>

namespace synth {

std::optional<double> note_frequency(std::string_view name) {
  if (name.empty()) return std::nullopt;
  static constexpr int kOffsets[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  char letter = name[0];
  if (letter < 'A' || letter > 'G') return std::nullopt;
  int semitone = kOffsets[letter - 'A'];
  size_t i = 1;
  while (i < name.size() && (name[i] == '#' || name[i] == 'b')) semitone += (name[i++] == '#') ? 1 : -1;
  int octave = 0;
  const char* first = name.data() + i;
  const char* last = name.data() + name.size();
  if (first == last) return std::nullopt;
  auto [end, ec] = std::from_chars(first, last, octave);
  if (ec != std::errc() || end != last || octave < -1 || octave > 9) return std::nullopt;
  // Bb3 gives 4 * 12 + 10 = 58, which is 11 below A4, or about 233.08 Hz. Accidentals may cross
  // the octave: Cb4 gives 59, the same as B3.
  int midi = (octave + 1) * 12 + semitone;
  return 440.0 * semitones_to_ratio(midi - 69);
}

double semitones_to_ratio(double semitones) { return std::exp2(semitones / 12.0); }

}  // namespace synth
