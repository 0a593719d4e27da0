/*
 * Holds a circle's radius, reports it as a ColliderShape and has the fixture reshaped on change; a
 * separate lookup picks an object's first circle that is not a trigger.
 */
#include "engine/physics/circle_collider.h"

#include <vector>

#include "engine/core/object.h"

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

CircleCollider* solid_circle_of(const Object& o) {
  std::vector<CircleCollider*> circles;
  o.get_components(circles);
  for (auto* c : circles)
    if (!c->is_trigger()) return c;
  return nullptr;
}

}  // namespace engine
