#pragma once
// The damage multiplier that timed buffs put on shots meant for enemies. Buffs do not exist
// yet, so it is 1; every projectile asks here so they plug in at one place.
#include "game/core/type_damage.h"

inline float player_damage_boost(Dravo::TypeObjectDamage target) {
  (void)target;
  return 1.0f;
}
