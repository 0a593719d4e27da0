#pragma once
// A collider's shape in the space of the body it is on: its object's pose relative to the
// body's object, and its scale.
#include <box2d/box2d.h>

#include "engine/physics/collider.h"

namespace engine::physics_detail {

// Keeps Box2D's polygons and circles valid however small or flat a collider is made.
constexpr float kMinExtent = 0.01f;

struct BodyShape {
  ColliderShape::Kind kind = ColliderShape::Kind::Circle;
  b2CircleShape circle;
  b2PolygonShape box;
  const b2Shape* shape() const;
};

void make_body_shape(const Collider& collider, const Object& body_object, BodyShape& out);
// Writes the new geometry into a fixture's shape of the same kind (Box2D allows this as long as
// the vertex count stays).
void write_shape(const BodyShape& from, b2Shape& to);

}  // namespace engine::physics_detail
