#pragma once
// The real device under SDL: the preferred locale, the system browser, the system clock.
#include "engine/core/device.h"

namespace engine {

class SdlDevice final : public Device {
 public:
  std::string language() const override;
  void open_url(std::string_view url) override;
  int64_t utc_now_us() const override;
};

}  // namespace engine
