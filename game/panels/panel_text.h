#pragma once
// Five stat lines of a tank (the shop's): health, armour, speed, power, reload.
#include <string>

#include "engine/core/component.h"
#include "engine/core/weak.h"

namespace engine {
class Text;
}

class PanelText : public engine::Component {
  TREADFIRE_COMPONENT(PanelText)
 public:
  engine::Weak<engine::Text> m_text_hp;      // "TextHP"
  engine::Weak<engine::Text> m_text_arm;     // "TextArm"
  engine::Weak<engine::Text> m_text_speed;   // "TextSpeed"
  engine::Weak<engine::Text> m_text_power;   // "TextPower"
  engine::Weak<engine::Text> m_text_reload;  // "TextReload"

  void SetHp(const std::string& text);
  void SetArm(const std::string& text);
  void SetSpeed(const std::string& text);
  void SetPower(const std::string& text);
  void SetReload(const std::string& text);

  void on_create() override;
};
