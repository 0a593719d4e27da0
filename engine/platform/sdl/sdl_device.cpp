/*
 * Answers the engine's device requests through SDL and the system clock. Vibration has the only
 * lasting state: the controller callback is asked first, and the haptic subsystem starts on the
 * first request it does not take, then stays up until close_haptic().
 */
#include "engine/platform/sdl/sdl_device.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <string>

#include "engine/core/log.h"

namespace engine {

std::string SdlDevice::language() const {
  std::string lang;
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    // The text belongs to the list, so it is copied before the list is freed.
    if (locales[0].language) lang = locales[0].language;
    SDL_free(locales);
  }
  if (lang.size() < 2) return "en";
  lang.resize(2);
  for (char& c : lang) c = char(std::tolower(static_cast<unsigned char>(c)));
  return lang;
}

void SdlDevice::open_url(std::string_view url) {
  std::string text(url);
  if (SDL_OpenURL(text.c_str()) != 0) log("cannot open " + text + ": " + SDL_GetError());
}

int64_t SdlDevice::utc_now_us() const {
  using namespace std::chrono;
  return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

void SdlDevice::close_haptic() {
  if (haptic_) SDL_HapticClose(haptic_);
  if (haptic_tried_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  // Back to the untried state, so a second call does nothing.
  haptic_ = nullptr;
  haptic_tried_ = false;
}

void SdlDevice::vibrate(int ms, float strength, int player) {
  // Written as a negation so that a NaN strength is refused too.
  if (ms <= 0 || !(strength > 0)) return;
  strength = std::min(strength, 1.0f);
  if (controller_rumble_ && controller_rumble_(ms, strength, player)) return;
  // No controller: the device's own vibrator (phones list it as the first haptic device).
  if (!haptic_tried_) {
    // Set before trying, so a device without a vibrator is not probed at each request.
    haptic_tried_ = true;
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0) {
      haptic_ = SDL_HapticOpen(0);
      if (haptic_ && SDL_HapticRumbleInit(haptic_) != 0) {
        SDL_HapticClose(haptic_);
        haptic_ = nullptr;
      }
    }
  }
  if (haptic_) SDL_HapticRumblePlay(haptic_, strength, Uint32(ms));
}

}  // namespace engine
