/*
 * Collisions and trigger entries both end in hit, which looks for a DamageScript, rolls and
 * applies the damage, then pushes.
 */
#include "game/damage/boss_contact_player.h"

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider.h"
#include "game/damage/common_functions.h"
#include "game/damage/damage_boost.h"
#include "game/damage/damage_script.h"

// Goes through set_Damage so that the minimum follows: the roll runs from 140 to 200.
void BossContactPlayer::on_create() { set_Damage(kDamage); }

void BossContactPlayer::on_collision_enter(const engine::Collision& collision) {
  if (collision.object) hit(*collision.object);
}

void BossContactPlayer::on_trigger_enter(engine::Collider& other) { hit(other.object()); }

bool BossContactPlayer::hit(engine::Object& other) {
  // A collider on a tank's child still hurts the tank.
  DamageScript* ds = other.get_component_in_parent<DamageScript>();
  if (!ds) return false;
  float low = float(m_min_damage), high = float(m_damage);
  // Only a class with the ENEMY bit is boosted; ALL is 4 and lacks it. Scaling both ends keeps the
  // spread: 1.5 turns 140 to 200 into 210 to 300.
  if (Dravo::has_bit(m_damage_object, Dravo::TypeObjectDamage::ENEMY)) {
    float boost = player_damage_boost(m_damage_object);
    low *= boost;
    high *= boost;
  }
  engine::Runtime& rt = runtime();
  ds->Damage(rt.random().range(low, high), m_damage_object, type_damage);
  CommonFunctions::ExplosionForceALL(rt, ExplosionForce, object().position(), ExplosionRadius);
  return true;
}
