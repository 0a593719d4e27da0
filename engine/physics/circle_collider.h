#pragma once
// A circle of `radius` (world units, times the larger of the object's scales) around `offset`.
#include "engine/physics/collider.h"

namespace engine {

class CircleCollider : public Collider {
  TREADFIRE_COMPONENT(CircleCollider)
 public:
  float radius() const { return radius_; }
  void set_radius(float radius);
  ColliderShape shape() const override;

  static void fields(Fields<CircleCollider>& f) { f.inherit<Collider>().add("radius", &CircleCollider::radius_); }

 private:
  float radius_ = 0.5f;
};

// The object's first circle that is not a trigger (a tank's body), or null.
CircleCollider* solid_circle_of(const Object& o);

}  // namespace engine
