#include "engine/platform/sdl/sdl_device.h"

#include <SDL.h>

#include <cctype>
#include <chrono>
#include <string>

#include "engine/core/log.h"

namespace engine {

std::string SdlDevice::language() const {
  std::string lang;
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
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

}  // namespace engine
