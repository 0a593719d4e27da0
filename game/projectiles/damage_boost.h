#pragma once
// The damage multiplier that the player's timed buffs put on shots meant for enemies; every
// projectile asks here so the buffs plug in at one place. Read at the moment of the hit.
#include "game/core/type_damage.h"
#include "game/effects/effect_system.h"

inline float player_damage_boost(Dravo::TypeObjectDamage target) {
  if (!Dravo::has_bit(target, Dravo::TypeObjectDamage::ENEMY)) return 1.0f;
  return EffectSystem::damage_multiplier();
}
