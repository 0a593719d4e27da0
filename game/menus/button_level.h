#pragma once
// A level button of the older level menu: usable once the menu's progress has reached its level
// (otherwise it keeps the state the scene gave it).
#include "engine/assets/fields.h"
#include "engine/core/component.h"

namespace engine {
class Button;
}

class ButtonLevel : public engine::Component {
  TREADFIRE_COMPONENT(ButtonLevel)
 public:
  int m_my_level = 1;
  int m_progress_level = 1;
  engine::Button* m_button = nullptr;

  static void fields(engine::Fields<ButtonLevel>& f) { f.add("m_my_level", &ButtonLevel::m_my_level); }

  void on_create() override;
  void on_start() override;
};
