#pragma once
// The frame-rate label. Hidden unless the stored setting "SHOW_FPS" is above 0; shown, it
// counts frames over half-second spans of real time.
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/weak.h"

namespace engine {
class Text;
}

class FPS_Script : public engine::Component {
  TREADFIRE_COMPONENT(FPS_Script)
 public:
  static constexpr std::string_view kShowKey = "SHOW_FPS";

  engine::Weak<engine::Text> m_text_fps;

  void on_start() override;
  void update() override;

 private:
  int frames_ = 0;
  double span_start_ = 0;
};
