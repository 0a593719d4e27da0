#pragma once
// Area explosions: everything whose collider reaches into the circle is pushed away with a
// linear falloff and, in the damage variant, hurt as PHYSICAL damage (at least 1). An object
// with several colliders in the circle is pushed and hurt once per collider.
#include "engine/core/math.h"
#include "game/core/type_damage.h"

namespace engine {
class Runtime;
}

class CommonFunctions {
 public:
  // A radius of 0 or less (or NaN) reaches nothing.
  static void ExplosionDamageAndForceALL(engine::Runtime& runtime, float explosionForce, engine::Vec3 explosionPosition,
                                         float explosionRadius, float damage, Dravo::TypeObjectDamage type_object);
  static void ExplosionForceALL(engine::Runtime& runtime, float explosionForce, engine::Vec3 explosionPosition,
                                float explosionRadius);

 private:
  static void explode(engine::Runtime& runtime, float force, engine::Vec3 position, float radius, bool hurt,
                      float damage, Dravo::TypeObjectDamage type_object);
};
