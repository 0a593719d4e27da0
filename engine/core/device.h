#pragma once
// What components may ask of the device they run on: its language, opening a web address,
// quitting, the wall clock in UTC, and a short vibration. Reach it through runtime().device(). The platform puts
// in the real one for windowed play; headless runs and tests use FakeDevice, whose clock stands
// still unless a test moves it, so runs stay repeatable.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Device {
 public:
  virtual ~Device() = default;
  // The device's language as a lower-case ISO 639-1 code ("en", "ru", ...).
  virtual std::string language() const = 0;
  // Opens the address in the system browser.
  virtual void open_url(std::string_view url) = 0;
  // Microseconds since 1970-01-01 00:00 UTC.
  virtual int64_t utc_now_us() const = 0;
  // Rumbles the game controller of the player (0 or 1; -1: every one) or, without one, the
  // phone itself. strength 0..1. Devices that cannot vibrate do nothing.
  virtual void vibrate(int ms, float strength, int player = -1) { (void)ms, (void)strength, (void)player; }

  // Asks the application to quit at the end of the current frame.
  void quit() { quit_requested_ = true; }
  bool quit_requested() const { return quit_requested_; }

 private:
  bool quit_requested_ = false;
};

// Date-times as 100 ns ticks counted from 0001-01-01 00:00 UTC (the stored form of the chest's
// last opening).
inline constexpr int64_t kUnixEpochTicks = 621355968000000000;
inline int64_t utc_ticks_from_us(int64_t unix_us) { return kUnixEpochTicks + unix_us * 10; }
inline int64_t utc_now_ticks(const Device& device) { return utc_ticks_from_us(device.utc_now_us()); }

class FakeDevice final : public Device {
 public:
  static constexpr int64_t kDefaultUtcUs = 1767225600000000;  // 2026-01-01 00:00 UTC

  std::string language() const override { return language_; }
  void set_language(std::string language) { language_ = std::move(language); }

  // Remembers the address (and logs it) instead of opening a browser.
  void open_url(std::string_view url) override;
  const std::vector<std::string>& opened_urls() const { return opened_urls_; }

  int64_t utc_now_us() const override { return utc_us_; }
  void set_utc_now_us(int64_t us) { utc_us_ = us; }
  void advance_seconds(double seconds) { utc_us_ += int64_t(seconds * 1e6); }

  // Remembers each vibration so tests can see what would have rumbled.
  struct Vibration {
    int ms;
    float strength;
    int player;
  };
  void vibrate(int ms, float strength, int player = -1) override { vibrations_.push_back({ms, strength, player}); }
  const std::vector<Vibration>& vibrations() const { return vibrations_; }

 private:
  std::vector<Vibration> vibrations_;
  std::string language_ = "en";
  std::vector<std::string> opened_urls_;
  int64_t utc_us_ = kDefaultUtcUs;
};

}  // namespace engine
