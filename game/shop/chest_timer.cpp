/*
 * Stateless arithmetic that takes clock ticks to milliseconds, then to seconds left, and formats
 * seconds as text.
 */
#include "game/shop/chest_timer.h"

#include <cmath>
#include <cstdio>

namespace shop {

int64_t chest_elapsed_ms(uint64_t now_ticks, uint64_t last_open_ticks) {
  // The subtraction below is unsigned and would wrap to a huge wait if the opening were later than
  // now.
  if (last_open_ticks >= now_ticks) return 0;
  return int64_t((now_ticks - last_open_ticks) / uint64_t(kTicksPerMs));
}

double chest_seconds_left(double ms_to_wait, uint64_t now_ticks, uint64_t last_open_ticks) {
  return (ms_to_wait - double(chest_elapsed_ms(now_ticks, last_open_ticks))) / 1000.0;
}

bool chest_ready(double ms_to_wait, uint64_t now_ticks, uint64_t last_open_ticks) {
  // Strictly below zero: with a wait of 30000 ms, 30000 elapsed is not ready yet, 30001 is.
  return chest_seconds_left(ms_to_wait, now_ticks, last_open_ticks) < 0;
}

std::string chest_countdown(double seconds_left) {
  // Round first, then split, so the seconds never read 60.
  double rounded = std::isfinite(seconds_left) ? std::round(seconds_left) : 0.0;
  if (rounded < 0) rounded = 0;
  // The cap keeps the cast to an integer in range.
  if (rounded > 1e9) rounded = 1e9;
  long long total = (long long)rounded;
  long long hours = total / 3600;
  long long minutes = (total % 3600) / 60;
  long long seconds = total % 60;
  char text[48];
  std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", hours, minutes, seconds);
  return text;
}

}  // namespace shop
