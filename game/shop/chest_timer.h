#pragma once
// The chest's waiting time, measured on the UTC clock in 100 ns ticks (the stored form of
// "LastChestOpen"). A stored opening in the future counts as an opening now, so winding the
// device clock back can never lock the chest for longer than one wait.
#include <cstdint>
#include <string>

namespace shop {

inline constexpr int64_t kTicksPerMs = 10000;

// Whole milliseconds since the last opening; 0 when the stored time lies in the future.
int64_t chest_elapsed_ms(uint64_t now_ticks, uint64_t last_open_ticks);
// Seconds still to wait (negative once ready).
double chest_seconds_left(double ms_to_wait, uint64_t now_ticks, uint64_t last_open_ticks);
// The opening time to keep: a stored time later than now becomes now.
inline uint64_t chest_last_open_in_past(uint64_t now_ticks, uint64_t last_open_ticks) {
  return last_open_ticks > now_ticks ? now_ticks : last_open_ticks;
}
bool chest_ready(double ms_to_wait, uint64_t now_ticks, uint64_t last_open_ticks);
// "h:mm:ss" of the remaining time rounded to whole seconds (29.6 s left reads 0:00:30); a time
// already over reads "0:00:00".
std::string chest_countdown(double seconds_left);

}  // namespace shop
