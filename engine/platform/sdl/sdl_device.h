#pragma once
// The real device under SDL: the preferred locale, the system browser, the system clock,
// controller rumble (through the platform's controllers) or the phone's vibrator.
#include <SDL.h>

#include <functional>

#include "engine/core/device.h"

namespace engine {

class SdlDevice final : public Device {
 public:
  std::string language() const override;
  void open_url(std::string_view url) override;
  int64_t utc_now_us() const override;
  void vibrate(int ms, float strength, int player = -1) override;

  // The platform's controllers: returns true when one of them rumbled.
  void set_controller_rumble(std::function<bool(int ms, float strength, int player)> rumble) {
    controller_rumble_ = std::move(rumble);
  }
  // Before SDL shuts down.
  void close_haptic();
  ~SdlDevice() override { close_haptic(); }

 private:
  std::function<bool(int, float, int)> controller_rumble_;
  SDL_Haptic* haptic_ = nullptr;
  bool haptic_tried_ = false;
};

}  // namespace engine
