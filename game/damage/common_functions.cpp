/*
 * Turns one blast into a physics query and a loop over the colliders found. Both public entry
 * points funnel into explode(), differing only in the hurt flag and the damage values they pass.
 * For each hit, one falloff factor scales the push on the Rigidbody and the damage handed to the
 * DamageScript. Listeners run inside that loop and may re-enter explode(), so the hit lists are
 * kept per thread and per nesting depth.
 */
#include "game/damage/common_functions.h"

#include <deque>
#include <vector>

#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_matrix.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "game/damage/damage_script.h"

void CommonFunctions::ExplosionDamageAndForceALL(engine::Runtime& runtime, float explosionForce,
                                                 engine::Vec3 explosionPosition, float explosionRadius, float damage,
                                                 Dravo::TypeObjectDamage type_object) {
  explode(runtime, explosionForce, explosionPosition, explosionRadius, true, damage, type_object);
}

void CommonFunctions::ExplosionForceALL(engine::Runtime& runtime, float explosionForce, engine::Vec3 explosionPosition,
                                        float explosionRadius) {
  explode(runtime, explosionForce, explosionPosition, explosionRadius, false, 0, Dravo::TypeObjectDamage::NONE);
}

void CommonFunctions::explode(engine::Runtime& runtime, float force, engine::Vec3 position, float radius, bool hurt,
                              float damage, Dravo::TypeObjectDamage type_object) {
  // Written as a negated comparison so that NaN, which fails every comparison, returns here too;
  // the division by radius below relies on it.
  if (!(radius > 0)) return;
  engine::Vec2 center = position.xy();
  // A damage listener may set off another explosion (barrels in a chain), so each nesting
  // level has its own reused list: no allocation once the levels exist.
  static thread_local std::deque<std::vector<engine::Collider*>> scratch;  // deque: growing keeps references
  static thread_local std::size_t depth = 0;
  if (scratch.size() <= depth) scratch.emplace_back();
  struct Level {
    std::size_t& d;
    // Lowers the depth on any way out of the function, so the next explosion at this level finds
    // its list again.
    ~Level() { --d; }
  } level{++depth};
  std::vector<engine::Collider*>& hits = scratch[depth - 1];
  // The list still holds the colliders of the last explosion at this depth; clearing drops them
  // but keeps the capacity.
  hits.clear();
  engine::physics(runtime).overlap_circle(center, radius, engine::kAllLayers, hits, engine::QueryTriggers::Ignore);
  for (engine::Collider* collider : hits) {
    engine::Object& target = collider->object();
    engine::Vec2 offset = target.position().xy() - center;
    float distance = offset.length();
    // Distance runs to the object's position, not to the nearest edge of its collider. With radius
    // 4 and distance 1 the factor is 0.75, so force 100 pushes with 75 and damage 40 becomes 30. A
    // large object can touch the circle with its position outside it; the factor is then 0, and
    // deliver() still raises the damage to 1.
    float falloff = engine::engine_max(0.0f, 1.0f - distance / radius);
    if (auto* body = target.get_component<engine::Rigidbody>()) {
      // At the very centre there is no direction to normalise; a zero vector avoids dividing by
      // nearly 0 and gives no push.
      engine::Vec2 direction = distance > 1e-5f ? offset / distance : engine::Vec2{};
      body->add_force(direction * force * falloff);
    }
    if (!hurt) continue;
    if (auto* ds = target.get_component<DamageScript>(); ds && ds->has_listeners())
      ds->deliver(falloff * damage, type_object, Dravo::TypeDamage::PHYSICAL);
  }
}
