/*
 * Asks the collider's own object first, then its body object; the result is null when neither has
 * a DamageScript.
 */
#include "game/damage/hit_receiver.h"

#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "game/damage/damage_script.h"

DamageScript* damage_receiver_of(const engine::Collider& collider) {
  if (auto* own = collider.object().get_component<DamageScript>()) return own;
  return collider.body_object().get_component<DamageScript>();
}
