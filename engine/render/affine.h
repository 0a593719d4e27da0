#pragma once
// 2D affine maps for drawing: an object's local space to the world, the world to the screen.
#include "engine/core/math.h"

namespace engine {

class Object;

struct Affine2 {
  // x' = a x + c y + tx ;  y' = b x + d y + ty
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  constexpr Vec2 apply_direction(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  // this after o.
  constexpr Affine2 operator*(const Affine2& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  static Affine2 trs(Vec2 position, float degrees, Vec2 scale);
};

// The object's local-to-world map (through all its parents) and its world z.
Affine2 world_affine(const Object& object, float* world_z = nullptr);

}  // namespace engine
