#pragma once
// Gives the button on the same object a click sound, slightly different at every click.
#include <string>

#include "engine/assets/fields.h"
#include "engine/core/component.h"
#include "engine/core/weak.h"
#include "engine/events/callback_list.h"

namespace engine {
class Button;
}

class ButtonSounds : public engine::Component {
  TREADFIRE_COMPONENT(ButtonSounds)
 public:
  std::string SoundShoot = "butt";
  engine::Button* m_button = nullptr;

  static void fields(engine::Fields<ButtonSounds>& f) { f.add("SoundShoot", &ButtonSounds::SoundShoot, engine::ResourceKind::Sound); }

  void on_create() override;
  void on_start() override;
  void on_destroy() override;

 private:
  // Idempotent: data files may put the button after this component.
  void attach_to_button();
  void play_click();

  engine::Weak<engine::Button> button_life_;
  engine::CallbackId click_id_ = 0;
  bool reported_missing_ = false;
};
