#pragma once
// The few device services the menus need: the system language, opening a web address, quitting
// and the UTC clock. Headless runs and tests get a quiet stand-in; a test may replace any of
// them and must call reset() afterwards.
#include <cstdint>
#include <functional>
#include <string>

namespace device_link {

struct Services {
  std::function<std::string()> language;               // "en", "ru", ...
  std::function<void(const std::string&)> open_url;
  std::function<void()> quit;
  std::function<uint64_t()> utc_ticks;                 // 100 ns ticks since 0001-01-01 UTC
};

Services& services();
// Back to the defaults: English, addresses and quitting logged, the system clock.
void reset();

std::string language();
void open_url(const std::string& url);
void quit();
bool quit_requested();
uint64_t utc_ticks();

// Ticks of a Unix time in milliseconds (for tests and the default clock).
uint64_t ticks_from_unix_ms(int64_t unix_ms);

}  // namespace device_link
