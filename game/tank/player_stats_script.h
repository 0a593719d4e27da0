#pragma once
// Health and armour of one player tank. Every change is announced (name + "_hp", "_arm",
// "_maxhp", "_maxarm") so the bars follow it.
#include <string>

#include "engine/assets/fields.h"
#include "engine/core/component.h"

class PlayerStatsScript : public engine::Component {
  TREADFIRE_COMPONENT(PlayerStatsScript)
 public:
  std::string m_name = "pl1";
  float m_health = 100;
  float m_armor = 90;
  float m_max_health = 100;
  float m_max_armor = 100;
  std::string SoundDead = "expl";
  bool m_is_immortal = false;

  const std::string& Name() const { return m_name; }
  void set_Name(std::string name) { m_name = std::move(name); }
  float Health() const { return m_health; }
  void set_Health(float value);
  float Armor() const { return m_armor; }
  void set_Armor(float value);
  float MaxHealth() const { return m_max_health; }
  void set_MaxHealth(float value);
  float MaxArmor() const { return m_max_armor; }
  void set_MaxArmor(float value);

  void on_create() override;
  void on_destroy() override;

  static void fields(engine::Fields<PlayerStatsScript>& f) {
    f.add("m_name", &PlayerStatsScript::m_name)
        .add("m_health", &PlayerStatsScript::m_health)
        .add("m_armor", &PlayerStatsScript::m_armor)
        .add("m_max_health", &PlayerStatsScript::m_max_health)
        .add("m_max_armor", &PlayerStatsScript::m_max_armor)
        .add("SoundDead", &PlayerStatsScript::SoundDead);
  }

 private:
  void announce(const char* suffix, float value);
};
