#pragma once
// The row of effect icons: listens to the effect system's start and stop events and hands out
// its slots first come, first served. Slots are every ConcreteEffectIcon below the row.
#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/core/type_damage.h"
#include "game/effects/effect_system.h"

class ConcreteEffectIcon;

class EffectIconDraw : public engine::Component {
  TREADFIRE_COMPONENT(EffectIconDraw)
 public:
  static constexpr const char* kSpriteFolder = "Sprites/EffectIcons/";

  // Sprite name (lower case file name) -> resource path.
  std::map<std::string, std::string> m_map_sprite;
  std::map<EffectSystem::buff_effect, bool> m_map_is_buff_effect;
  std::map<Dravo::TypeDamage, bool> m_map_is_debuff_effect;
  std::vector<ConcreteEffectIcon*> list_concrete_effect_icon;

  void StartBuff(EffectSystem::buff_effect b, float time);
  void StartDebuff(Dravo::TypeDamage type, float time);
  void SoptBuff(EffectSystem::buff_effect b);
  void StopDebuff(Dravo::TypeDamage type);
  void ClearAllEffect();

  // The sprite of an effect by its enumeration name; empty when there is none.
  std::string sprite_for(std::string_view effect_name) const;

  void on_create() override;
  void on_enable() override;
  void on_disable() override;

 private:
  // Shared by buffs and debuffs: `flag` is the effect's entry in its flag map.
  void start(const std::string& name, bool& flag, float time, const char* error_prefix);
  void stop(const std::string& name, bool& flag);
  void load_sprites();

  bool flags_reset_ = false;
};

// Effect names as the icons know them ("FIRE"); empty for NONE and PHYSICAL.
std::string debuff_effect_name(Dravo::TypeDamage type);
