#pragma once
// The damage multiplier that the player's timed buffs put on shots meant for enemies; every
// projectile asks here, at the moment of the hit. The buffs live above the projectiles, so
// they plug their multiplier in at registration; until then shots are not boosted.
#include "game/core/type_damage.h"

using DamageBoostSource = float (*)();

inline DamageBoostSource& damage_boost_source() {
  static DamageBoostSource source = nullptr;
  return source;
}

inline float player_damage_boost(Dravo::TypeObjectDamage target) {
  if (!Dravo::has_bit(target, Dravo::TypeObjectDamage::ENEMY)) return 1.0f;
  DamageBoostSource source = damage_boost_source();
  return source ? source() : 1.0f;
}
