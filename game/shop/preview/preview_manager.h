#pragma once
// The preview scene's controller: marks the preview as seen, fades in, and returns to the menu
// when the tank dies, when the barrage is over, or after ten minutes.
#include "engine/core/component.h"

class FadeImage;

class PreviewManager : public engine::Component {
  TREADFIRE_COMPONENT(PreviewManager)
 public:
  FadeImage* m_fade_image = nullptr;

  void on_create() override;
  void on_start() override;
  void on_enable() override;
  void on_disable() override;

 private:
  engine::Routine time_out();
  void to_menu();
  bool leaving_ = false;
};
