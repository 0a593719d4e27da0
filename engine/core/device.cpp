/*
 * Keeps an owned copy of the address for opened_urls(), then logs it.
 */
#include "engine/core/device.h"

#include "engine/core/log.h"

namespace engine {

void FakeDevice::open_url(std::string_view url) {
  opened_urls_.emplace_back(url);
  log("open url: " + std::string(url));
}

}  // namespace engine
