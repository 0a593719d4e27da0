#pragma once
// The step language of patterns: one token per step, separated by spaces.
//   C4  F#3  Bb2      a note (C4+E4+G4 a chord); a trailing ! accents it, ? plays it softly
//   x  X  o           a hit at the instrument's own pitch: normal, accented, ghost
//   -                 holds the note before for one more step
//   .                 a rest
//   |                 a bar line (optional; checked to fall between bars)
#include <string>
#include <string_view>
#include <vector>

#include "description.h"

namespace synth {

class StepParser {
 public:
  StepParser(int steps_per_bar, double velocity) : steps_per_bar_(steps_per_bar), velocity_(velocity) {}

  // Adds the steps of one text; on a bad token returns false and says where in `error`.
  bool feed(std::string_view text, std::string& error);
  // Checks that the steps fill whole bars.
  bool finish(std::string& error) const;

  int length() const { return step_; }
  const std::vector<PatternNote>& notes() const { return notes_; }

 private:
  std::string where() const;

  int steps_per_bar_;
  double velocity_;
  int step_ = 0;
  std::vector<PatternNote> notes_;
  size_t sounding_begin_ = 0;  // notes_[sounding_begin_..] started on the last sounding step
  bool sounding_ = false;
};

}  // namespace synth
