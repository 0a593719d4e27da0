#pragma once
// Virtual input as text, one change per line: "TIME NAME VALUE" (seconds since the run began
// in unscaled time, so a script acts while a briefing or a pause stops the game; an axis or
// button name; its value: a button is held while its value is 1).
// Blank lines and lines starting with '#' are ignored.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace engine {
class Runtime;
}

namespace app {

struct InputEvent {
  double time = 0;
  int64_t time_us = 0;  // the same, in microseconds of unscaled time
  std::string name;
  float value = 0;
};

class InputScript {
 public:
  // Reads the file; on a bad line returns false with "FILE:LINE: what" in error.
  bool load(const std::string& file, std::string& error);
  bool parse(const std::string& text, const std::string& file, std::string& error);
  // Feeds every event due at the runtime's unscaled time into its virtual input.
  void apply_due(engine::Runtime& runtime);
  bool finished() const { return next_ >= events_.size(); }
  const std::vector<InputEvent>& events() const { return events_; }

 private:
  std::vector<InputEvent> events_;
  std::size_t next_ = 0;
};

// "1.016667": seconds with whole microseconds, trailing zeros dropped.
std::string format_input_time(int64_t us);
// The shortest text that reads back as the same value ("0.7", "-1").
std::string format_input_value(float value);

// Writes the changes of the virtual input, frame by frame, in the same format. Playing the file
// back gives the same input on the same frames, so its run prints the same summary; recording
// that playback again writes the same file.
class InputRecorder {
 public:
  ~InputRecorder();
  bool open(const std::string& file, std::string& error);
  // After a frame's tick: the input that took effect in it, stamped with frame_start_us, the
  // game time before the tick (when playback applies it).
  void capture(engine::Runtime& runtime, int64_t frame_start_us);
  // False with "FILE: what" in error when any part of the recording failed to reach the file.
  bool close(std::string& error);

 private:
  void note_failure();

  std::FILE* out_ = nullptr;
  std::string file_;
  int write_error_ = 0;  // the first errno of a failed write, kept until close
  std::vector<std::pair<std::string, float>> last_, now_;
};

}  // namespace app
