#pragma once
// The screen after the last level, "congratulations": fades in to the music, back to the menu.
#include "engine/core/component.h"
#include "engine/core/weak.h"

namespace engine {
class Button;
}
class FadeImage;

class Congratulation : public engine::Component {
  TREADFIRE_COMPONENT(Congratulation)
 public:
  engine::Weak<FadeImage> m_fade_image;      // "ImageFade"
  engine::Weak<engine::Button> m_button_back;  // "ButtonBack"

  void on_start() override;
  void update() override;

 private:
  void back();
  bool leaving_ = false;
};
