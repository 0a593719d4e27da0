#pragma once
// What the game loop needs from a backend: a window (or none), events into virtual input,
// drawing a frame, screenshots and device services. engine/platform/sdl implements it for
// real play; the headless backend does nothing, so the simulation runs the same without it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/device.h"

namespace engine {

class Runtime;

struct PlatformOptions {
  bool headless = false;  // no window, no audio device; offscreen drawing only for screenshots
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  int target_fps = 60;
  std::string title = "Treadfire";
  std::string screenshot_path;  // written after the last frame when set
};

class Platform {
 public:
  virtual ~Platform() = default;
  virtual bool open(const PlatformOptions& options) = 0;
  // Feeds window, keyboard, mouse, touch and controller events into runtime.input().
  // Returns false when the player closed the window or asked to quit.
  virtual bool pump_events(Runtime& runtime) = 0;
  // Draws the runtime's scenes and presents them.
  virtual void draw(Runtime& runtime) = 0;
  // Real microseconds since the last call (the frame's length); paced to the target rate.
  virtual int64_t wait_next_frame() = 0;
  // Writes the last drawn frame as PNG; false when nothing could be written.
  virtual bool screenshot(Runtime& runtime, const std::string& path) = 0;
  // Language, addresses, quitting, the clock: the real device when there is a window, a
  // FakeDevice (clock fixed) headless.
  virtual Device& device() = 0;
  // A page can show a read-only status of the run (for its tests); others ignore it.
  virtual bool wants_status() const { return false; }
  virtual void publish_status(int64_t frames, const std::string& status_json) {}
  // True once after more files arrived under the asset folders (a page downloads most of its
  // music after the first picture); a desktop has them all from the start.
  virtual bool take_arrived_assets() { return false; }
  // Runs the game: calls frame until it returns false, then finished once. A desktop backend
  // loops right here; a page must hand each frame to the browser's animation callback and may
  // never return, so neither function may rely on its caller's stack.
  virtual void run_frames(std::function<bool()> frame, std::function<void()> finished) {
    while (frame()) {
    }
    finished();
  }
  // The folder for the player's saved data.
  virtual std::string preference_path() const = 0;
  virtual void close() = 0;
};

// The real backend (SDL window, OpenAL audio) when built in, else a headless one.
std::unique_ptr<Platform> make_platform(const PlatformOptions& options);
std::unique_ptr<Platform> make_headless_platform();

}  // namespace engine
