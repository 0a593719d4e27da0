/*
 * Plays back and records virtual input as lines of text. InputScript parses a whole file into
 * events sorted by time, and apply_due then feeds them to the runtime as its unscaled clock passes
 * them. InputRecorder works the other way: after a tick it compares the input with that of the
 * previous capture and writes a line per change. Both use the time at which the frame started, so
 * apply_due belongs before the tick and capture after it, with the time taken before.
 */
#include "app/input_script.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "engine/core/runtime.h"
#include "engine/input/virtual_input.h"
#include "engine/io/float_text.h"
#include "engine/io/read_file.h"
#include "game/core/input_names.h"

namespace app {

namespace {
// At this limit the count is 1e15 microseconds, well inside int64_t and still exact in a double.
constexpr double kMaxTimeSeconds = 1e9;  // keeps the microseconds in range
}  // namespace

// When the file cannot be read, events loaded earlier stay as they were, since parse has not run
// yet.
bool InputScript::load(const std::string& file, std::string& error) {
  std::string text, why;
  // An input script is a few kilobytes; the cap keeps a wrong file from eating the memory.
  if (!engine::read_regular_file(file, text, why, std::size_t(16) << 20)) {
    error = file + ": cannot be read (" + why + ")";
    return false;
  }
  return parse(text, file, error);
}

// Replaces earlier events and rewinds playback. After a bad line the events before it remain,
// unsorted, so a script must not be played when this returns false.
bool InputScript::parse(const std::string& text, const std::string& file, std::string& error) {
  events_.clear();
  next_ = 0;
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    // Blank and comment lines count too, so the number in an error matches the one in an editor.
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') continue;
    std::istringstream fields(line);
    std::string time_text, name, value_text, extra;
    fields >> time_text >> name >> value_text;
    auto fail = [&](const std::string& what) {
      error = file + ":" + std::to_string(number) + ": " + what;
      return false;
    };
    // The last field stays empty when a line has fewer than three, so this one test covers missing
    // names and times as well.
    if (value_text.empty()) return fail("expected \"TIME NAME VALUE\"");
    if (fields >> extra) return fail("unexpected text after the value: '" + extra + "'");
    char* end = nullptr;
    double time = std::strtod(time_text.c_str(), &end);
    // A number too large for a double comes back as infinity, which isfinite catches without
    // looking at errno.
    if (*end || !std::isfinite(time) || time < 0) return fail("TIME should be seconds >= 0, not '" + time_text + "'");
    if (time > kMaxTimeSeconds) return fail("TIME lies beyond " + std::to_string(int64_t(kMaxTimeSeconds)) + " s");
    float value = std::strtof(value_text.c_str(), &end);
    if (*end || !std::isfinite(value)) return fail("VALUE should be a number, not '" + value_text + "'");
    if (!InputNames::is_axis(name) && !InputNames::is_button(name))
      return fail("unknown input name '" + name + "'");
    if (InputNames::is_axis(name) && (value < -1 || value > 1)) return fail("an axis value lies in -1..1");
    // Rounds because the product may fall just below the whole number; truncating could turn
    // 1.016667 s into 1016666 us.
    events_.push_back({time, std::llround(time * 1e6), name, value});
  }
  // Stable, so events with the same time keep their order in the file and the later line is
  // applied last.
  std::stable_sort(events_.begin(), events_.end(), [](auto& a, auto& b) { return a.time < b.time; });
  return true;
}

// next_ only moves forward, so an event is applied once. A long frame catches up: at 520000 us,
// events at 0.5 s and 0.51 s are both applied, in order.
void InputScript::apply_due(engine::Runtime& runtime) {
  // Unscaled time: a script acts on a briefing or a pause, while game time stands still.
  int64_t now = runtime.time().real_us();
  auto& input = runtime.input();
  // Playback has a source of its own, so live devices and a script do not fight.
  while (next_ < events_.size() && events_[next_].time_us <= now) {
    const InputEvent& e = events_[next_++];
    constexpr int kSource = engine::input_source::kPlayback;
    if (InputNames::is_button(e.name)) {
      input.set_button(e.name, e.value >= 0.5f, kSource);
    } else {
      input.set_axis(e.name, e.value, kSource);
      input.set_axis_held(e.name, e.value != 0, kSource);  // like a stick pushed out of its dead zone
    }
  }
}

// Expects us >= 0. 1500000 becomes "1.500000" and then "1.5"; 10000000 becomes "10.000000", "10."
// and finally "10".
std::string format_input_time(int64_t us) {
  // Whole microseconds, so the text reads back as the same game time.
  char text[32];
  std::snprintf(text, sizeof text, "%lld.%06lld", static_cast<long long>(us / 1000000),
                static_cast<long long>(us % 1000000));
  // The zeros before the point are kept, because the loop below stops at the '.'.
  std::string t = text;
  while (t.back() == '0') t.pop_back();
  if (t.back() == '.') t.pop_back();
  return t;
}

std::string format_input_value(float value) {
  return engine::shortest_float_text(value);
}

// Covers runs that end early; after an explicit close this does nothing.
InputRecorder::~InputRecorder() {
  std::string ignored;
  close(ignored);
}

// Mode "w" empties an existing file. On failure out_ stays null, which turns capture and close
// into no-ops.
bool InputRecorder::open(const std::string& file, std::string& error) {
  out_ = std::fopen(file.c_str(), "w");
  if (!out_) {
    error = file + ": cannot be written (" + std::strerror(errno) + ")";
    return false;
  }
  file_ = file;
  write_error_ = 0;
  if (std::fprintf(out_, "# treadfire input recording: TIME NAME VALUE\n") < 0) note_failure();
  return true;
}

void InputRecorder::note_failure() {
  // EIO stands in when errno is 0, since a zero write_error_ means success to close.
  if (write_error_ == 0) write_error_ = errno ? errno : EIO;
}

void InputRecorder::capture(engine::Runtime& runtime, int64_t frame_start_us) {
  if (!out_) return;
  now_.clear();
  runtime.input().snapshot(now_);
  for (auto& entry : now_) {
    const std::string& name = entry.first;
    float value = entry.second;
    // parse would reject other names, so they are left out of the file.
    if (!InputNames::is_axis(name) && !InputNames::is_button(name)) continue;
    auto it = std::find_if(last_.begin(), last_.end(), [&](auto& p) { return p.first == name; });
    // A name not seen before counts as 0, so an input at rest writes no line and one first seen at
    // 1 does.
    float before = it == last_.end() ? 0.0f : it->second;
    if (before == value) continue;
    std::string line = format_input_time(frame_start_us) + " " + name + " " + format_input_value(value) + "\n";
    if (std::fputs(line.c_str(), out_) < 0) note_failure();
  }
  // This frame becomes the one to compare with; the old list is reused and cleared by the next
  // capture.
  last_.swap(now_);
}

bool InputRecorder::close(std::string& error) {
  if (!out_) return true;
  // Buffered lines only meet a full disk here.
  if (std::fflush(out_) != 0 || std::ferror(out_)) note_failure();
  if (std::fclose(out_) != 0) note_failure();
  out_ = nullptr;
  if (write_error_ == 0) return true;
  error = file_ + ": the recording could not be written (" + std::strerror(write_error_) + ")";
  return false;
}

}  // namespace app
