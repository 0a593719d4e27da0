// Used until the SDL backend provides make_platform: every run is headless.
#include "engine/platform/platform.h"

namespace engine {
__attribute__((weak)) std::unique_ptr<Platform> make_platform(const PlatformOptions&) {
  return make_headless_platform();
}
}  // namespace engine
