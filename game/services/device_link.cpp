#include "game/services/device_link.h"

#include "engine/core/device.h"
#include "engine/core/runtime.h"

namespace device_link {

namespace {
// Without a runtime (tools, early start-up) the answers are those of a fresh fake device.
engine::Device& device() {
  static engine::FakeDevice idle;
  return engine::Runtime::has_current() ? engine::Runtime::current().device() : idle;
}
}  // namespace

std::string language() { return device().language(); }
void open_url(const std::string& url) { device().open_url(url); }
void quit() { device().quit(); }
bool quit_requested() { return device().quit_requested(); }
uint64_t utc_ticks() { return uint64_t(engine::utc_now_ticks(device())); }

uint64_t ticks_from_unix_ms(int64_t unix_ms) { return uint64_t(engine::utc_ticks_from_us(unix_ms * 1000)); }

}  // namespace device_link
