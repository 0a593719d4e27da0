#include "game/services/device_link.h"

#include <chrono>

#include "engine/core/log.h"

namespace device_link {

namespace {

// 0001-01-01 to 1970-01-01 in 100 ns ticks.
constexpr uint64_t kUnixEpochTicks = 621355968000000000ull;

bool g_quit = false;

Services defaults() {
  Services s;
  s.language = [] { return std::string("en"); };
  s.open_url = [](const std::string& url) { engine::log("open address: " + url); };
  s.quit = [] { engine::log("quit requested"); };
  s.utc_ticks = [] {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    return ticks_from_unix_ms(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
  };
  return s;
}

}  // namespace

Services& services() {
  static Services s = defaults();
  return s;
}

void reset() {
  services() = defaults();
  g_quit = false;
}

std::string language() { return services().language ? services().language() : "en"; }
void open_url(const std::string& url) {
  if (services().open_url) services().open_url(url);
}
void quit() {
  g_quit = true;
  if (services().quit) services().quit();
}
bool quit_requested() { return g_quit; }
uint64_t utc_ticks() { return services().utc_ticks ? services().utc_ticks() : 0; }

uint64_t ticks_from_unix_ms(int64_t unix_ms) {
  if (unix_ms < 0) return kUnixEpochTicks - uint64_t(-unix_ms) * 10000ull;
  return kUnixEpochTicks + uint64_t(unix_ms) * 10000ull;
}

}  // namespace device_link
