/*
 * Holds a box's size, reports it as a ColliderShape and has the fixture reshaped on change.
 */
#include "engine/physics/box_collider.h"

namespace engine {

void BoxCollider::set_size(Vec2 size) {
  size_ = size;
  shape_changed();
}

ColliderShape BoxCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Box;
  s.offset = offset();
  s.size = size_;
  return s;
}

}  // namespace engine
