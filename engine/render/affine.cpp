/*
 * Builds position-rotation-scale maps and folds an object's chain of parents into one
 * local-to-world map.
 */
#include "engine/render/affine.h"

#include "engine/core/object.h"

namespace engine {

Affine2 Affine2::trs(Vec2 p, float degrees, Vec2 s) {
  float r = degrees * kDegToRad, cs = std::cos(r), sn = std::sin(r);
  return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, p.x, p.y};
}

Affine2 world_affine(const Object& object, float* world_z) {
  Vec3 p = object.local_position();
  Affine2 m = Affine2::trs(p.xy(), object.local_rotation(), object.local_scale());
  float z = p.z;
  for (const Object* o = object.parent(); o; o = o->parent()) {
    Vec3 q = o->local_position();
    // The parent's map goes on the left so that it applies last; z is only summed, untouched by
    // rotation or scale.
    m = Affine2::trs(q.xy(), o->local_rotation(), o->local_scale()) * m;
    z += q.z;
  }
  if (world_z) *world_z = z;
  return m;
}

}  // namespace engine
