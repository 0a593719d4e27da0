/*
 * Runs the game without a window, sound or player input: events never ask to quit, drawing does
 * nothing, and time comes from a frame counter instead of a clock.
 */
#include <cstdlib>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/platform/platform.h"

namespace engine {
namespace {

// No window, no sound: frames are fixed 1/60 s and run as fast as the machine allows.
class HeadlessPlatform : public Platform {
 public:
  bool open(const PlatformOptions& options) override {
    options_ = options;
    return true;
  }
  bool pump_events(Runtime&) override { return true; }
  void draw(Runtime&) override {}
  int64_t wait_next_frame() override {
    ++frames_;
    // Subtracting rounded running totals keeps the fraction from being lost: the first three
    // frames give 16667, 16666 and 16667, together 50000, and 60 frames make exactly 1000000
    // microseconds.
    return (frames_ * 1000000 + 30) / 60 - ((frames_ - 1) * 1000000 + 30) / 60;
  }
  bool screenshot(Runtime&, const std::string& path) override {
    log("screenshot '" + path + "': this build has no renderer");
    return false;
  }
  Device& device() override { return device_; }
  std::string preference_path() const override {
    const char* home = std::getenv("XDG_DATA_HOME");
    if (home && *home) return std::string(home) + "/treadfire";
    const char* h = std::getenv("HOME");
    // An unset or empty HOME falls back to the working directory.
    return std::string(h && *h ? h : ".") + "/.local/share/treadfire";
  }
  void close() override {}

 private:
  PlatformOptions options_;
  FakeDevice device_;
  int64_t frames_ = 0;
};

}  // namespace

std::unique_ptr<Platform> make_headless_platform() { return std::make_unique<HeadlessPlatform>(); }

}  // namespace engine
