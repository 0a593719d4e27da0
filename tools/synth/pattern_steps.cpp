/*
 * Parses step tokens into notes with a start step, a length, a frequency and a velocity. feed()
 * may be called repeatedly: step_ and the sounding notes carry over, so a hold that opens one text
 * extends the last note of the text before. finish() belongs after the last feed(). Steps read
 * before a bad token stay in place when feed() returns false.
 */
#include "pattern_steps.h"

#include "note_names.h"

namespace synth {

namespace {

constexpr double kHitFrequency = 261.6255653;  // C4, for instruments that follow the note

}  // namespace

std::string StepParser::where() const {
  // step_ counts from 0 and messages from 1: with 16 steps per bar, step_ 18 is bar 2, step 3.
  return "bar " + std::to_string(step_ / steps_per_bar_ + 1) + ", step " + std::to_string(step_ % steps_per_bar_ + 1);
}

bool StepParser::feed(std::string_view text, std::string& error) {
  size_t pos = 0;
  while (pos < text.size()) {
    if (text[pos] == ' ' || text[pos] == '\t' || text[pos] == '\n') {
      ++pos;
      continue;
    }
    size_t end = text.find_first_of(" \t\n", pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view token = text.substr(pos, end - pos);
    pos = end;

    if (token == "|") {
      // A bar line adds no step, so one at the very start or two in a row also pass.
      if (step_ % steps_per_bar_ != 0) {
        error = "bar line after " + std::to_string(step_ % steps_per_bar_) + " steps of bar " +
                std::to_string(step_ / steps_per_bar_ + 1) + " (a bar has " + std::to_string(steps_per_bar_) + ")";
        return false;
      }
      continue;
    }
    if (token == "-") {
      if (!sounding_) {
        error = where() + ": \"-\" holds nothing (no note sounds before it)";
        return false;
      }
      // Lengthens every note of a chord together: "C4+E4 - -" gives both notes a length of 3.
      for (size_t i = sounding_begin_; i < notes_.size(); ++i) ++notes_[i].length;
      ++step_;
      continue;
    }
    if (token == ".") {
      // A rest ends the hold, so a "-" straight after it is an error.
      sounding_ = false;
      ++step_;
      continue;
    }

    double velocity = velocity_;
    std::string_view body = token;
    if (token == "x" || token == "X" || token == "o") {
      velocity = token == "X" ? 1.0 : token == "o" ? velocity_ * 0.5 : velocity_;
      sounding_begin_ = notes_.size();
      notes_.push_back(PatternNote{step_, 1, kHitFrequency, velocity});
    } else {
      // The mark applies to the whole chord, as in C4+E4!. A lone "!" leaves an empty name, which
      // note_frequency() rejects.
      if (body.back() == '!' || body.back() == '?') {
        velocity = body.back() == '!' ? 1.0 : velocity_ * 0.5;
        body.remove_suffix(1);
      }
      size_t first_note = notes_.size();
      while (true) {
        // On the last name plus is npos and substr takes all that is left. A trailing "+" leads to
        // an empty name and so to the error below.
        size_t plus = body.find('+');
        std::string_view name = body.substr(0, plus);
        auto hz = note_frequency(name);
        if (!hz) {
          // Drops the chord notes already added, so a bad name late in a chord leaves no partial
          // step behind.
          notes_.resize(first_note);
          error = where() + ": \"" + std::string(token) + "\" is not a step (expected a note such as C4, F#3 or Bb2, " +
                  "a chord such as C4+E4, or one of x X o - . |)";
          return false;
        }
        notes_.push_back(PatternNote{step_, 1, *hz, velocity});
        if (plus == std::string_view::npos) break;
        body.remove_prefix(plus + 1);
      }
      sounding_begin_ = first_note;
    }
    sounding_ = true;
    ++step_;
  }
  return true;
}

bool StepParser::finish(std::string& error) const {
  if (step_ == 0) {
    error = "the pattern has no steps";
    return false;
  }
  if (step_ % steps_per_bar_ != 0) {
    error = "the pattern ends " + std::to_string(step_ % steps_per_bar_) + " steps into bar " +
            std::to_string(step_ / steps_per_bar_ + 1) + "; a pattern fills whole bars of " +
            std::to_string(steps_per_bar_) + " steps";
    return false;
  }
  return true;
}

}  // namespace synth
