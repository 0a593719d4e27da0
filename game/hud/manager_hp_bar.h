#pragma once
// One player's health and armour bars, fed by that player's "_hp", "_arm", "_maxhp" and
// "_maxarm" events. A maximum of zero or less shows an empty bar.
#include <string>

#include "engine/assets/fields.h"
#include "engine/core/component.h"
#include "engine/core/weak.h"

namespace engine {
class Image;
}

class ManagerHpBar : public engine::Component {
  TREADFIRE_COMPONENT(ManagerHpBar)
 public:
  std::string m_player = "pl1";
  engine::Weak<engine::Image> m_hp_bar;   // "ImageHpBg/ImageHpBar"
  engine::Weak<engine::Image> m_arm_bar;  // "ImageHpBg/ImageArmBar"
  float m_curr_health = 100;
  float m_curr_armor = 0;
  float m_max_health = 100;
  float m_max_armor = 100;

  static void fields(engine::Fields<ManagerHpBar>& f) { f.add("m_player", &ManagerHpBar::m_player); }

  void SetHealth(float v);
  void SetArmor(float v);
  void SetMaxHealth(float v);
  void SetMaxArmor(float v);

  void on_create() override;
  void on_enable() override;
  void on_disable() override;

 private:
  void refresh();
  std::string names_[4];
};
