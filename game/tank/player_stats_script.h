#pragma once
// Health and armour of one player tank. Every change is announced (name + "_hp", "_arm",
// "_maxhp", "_maxarm") so the bars follow it. Armour soaks whole hits before health is touched;
// the tank is immune for a moment after each appearance; at zero health it explodes, goes
// inactive and tells the level ("DestroyPlayer"/"DestroyPlayerTwo") until "_rest_life".
#include <string>

#include "engine/assets/fields.h"
#include "engine/assets/object_ref.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/weak.h"
#include "engine/events/callback_list.h"
#include "game/core/type_damage.h"

class DamageScript;
class TankControllerScript;

class PlayerStatsScript : public engine::Component {
  TREADFIRE_COMPONENT(PlayerStatsScript)
 public:
  static constexpr float kImmunitySeconds = 2.5f;
  static constexpr engine::Color kPlayerTwoTint{1.0f, 0.793f, 0.6179f, 1.0f};
  static constexpr const char* kEngineSoundType = "TankEngineSound";

  std::string m_name = "pl1";
  float m_health = 100;
  float m_armor = 90;
  float m_max_health = 100;
  float m_max_armor = 100;
  engine::AssetPath m_AnimExplosion;
  std::string SoundDead = "expl";
  bool m_is_immortal = false;

  engine::Weak<DamageScript> m_ds;
  engine::Weak<TankControllerScript> m_controller_script;
  engine::Weak<engine::Component> m_tank_engine_sound;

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

  // The damage listener while the tank is enabled; d already has resistances applied.
  void SlotOnDamage(float d, Dravo::TypeObjectDamage t, Dravo::TypeDamage td);
  // Listener of name + "_rest_life": full health and back in the level.
  void RestartLife();

  void on_create() override;
  void on_enable() override;
  void on_start() override;
  void on_disable() override;
  void on_destroy() override;

  static void fields(engine::Fields<PlayerStatsScript>& f) {
    f.add("m_name", &PlayerStatsScript::m_name)
        .add("m_health", &PlayerStatsScript::m_health)
        .add("m_armor", &PlayerStatsScript::m_armor)
        .add("m_max_health", &PlayerStatsScript::m_max_health)
        .add("m_max_armor", &PlayerStatsScript::m_max_armor)
        .add("m_AnimExplosion", &PlayerStatsScript::m_AnimExplosion, engine::ResourceKind::Template)
        .add("SoundDead", &PlayerStatsScript::SoundDead, engine::ResourceKind::Sound);
  }

 private:
  void announce(const char* suffix, float value);
  engine::Routine immunity();
  void die();
  void tint_child(const char* path, engine::Color tint);

  engine::CallbackId subscription_ = 0;
  std::string rest_life_event_;  // the name listened to, kept in case Name changes later
};
