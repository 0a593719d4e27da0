#pragma once
// The device services for code that has no component at hand (the analytics log): they forward
// to the device of the current runtime (engine/core/device.h), the one way the game reaches the
// device. Components call runtime().device() instead.
#include <cstdint>
#include <string>

namespace device_link {

std::string language();
void open_url(const std::string& url);
void quit();
bool quit_requested();
uint64_t utc_ticks();  // 100 ns ticks since 0001-01-01 UTC

// Ticks of a Unix time in milliseconds.
uint64_t ticks_from_unix_ms(int64_t unix_ms);

}  // namespace device_link
