#include "engine/physics/circle_collider.h"

namespace engine {

void CircleCollider::set_radius(float radius) {
  radius_ = radius;
  shape_changed();
}

ColliderShape CircleCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Circle;
  s.offset = offset();
  s.radius = radius_;
  return s;
}

}  // namespace engine
