#pragma once
// Note names as musicians write them: C4 is middle C, A4 is 440 Hz; # raises and b lowers.
#include <optional>
#include <string_view>

namespace synth {

// The frequency of a note name such as "A4", "F#3" or "Bb-1"; none if it is not one.
std::optional<double> note_frequency(std::string_view name);

double semitones_to_ratio(double semitones);

}  // namespace synth
