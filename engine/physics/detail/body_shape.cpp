/*
 * Converts a collider's local shape into Box2D geometry in its body's space. make_body_shape
 * applies the object's scale and its pose relative to the body, replacing non-finite values on the
 * way; the result then either defines a new fixture or is copied by write_shape into an existing
 * one.
 */
#include "engine/physics/detail/body_shape.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"

namespace engine::physics_detail {

const b2Shape* BodyShape::shape() const {
  if (kind == ColliderShape::Kind::Circle) return &circle;
  return &box;
}

namespace {
float finite_abs(float v) { return std::isfinite(v) ? std::fabs(v) : 0.0f; }
}  // namespace

void make_body_shape(const Collider& collider, const Object& body_object, BodyShape& out) {
  const Object& o = collider.object();
  ColliderShape s = collider.shape();
  Vec2 scale = o.lossy_scale();
  scale = {finite_abs(scale.x), finite_abs(scale.y)};
  Vec2 center = o.transform_point(s.offset);
  // World to body space: with the body at (10, 0) turned 90 degrees, a centre at (10, 2) becomes
  // (0, 2), then (2, 0).
  center = rotate(center - body_object.position().xy(), -body_object.rotation());
  if (!std::isfinite(center.x) || !std::isfinite(center.y)) center = {};
  out.kind = s.kind;
  if (s.kind == ColliderShape::Kind::Circle) {
    out.circle.m_p = {center.x, center.y};
    // A circle cannot stretch, so radius 0.5 at scale (2, -3) gives 0.5 * 3 = 1.5.
    out.circle.m_radius = std::max(finite_abs(s.radius) * std::max(scale.x, scale.y), kMinExtent);
    return;
  }
  float angle = (o.rotation() - body_object.rotation()) * kDegToRad;
  if (!std::isfinite(angle)) angle = 0;
  // SetAsBox takes half extents: width 1 at scale 3 gives 1.5.
  float hx = std::max(finite_abs(s.size.x) * scale.x * 0.5f, kMinExtent);
  float hy = std::max(finite_abs(s.size.y) * scale.y * 0.5f, kMinExtent);
  out.box.SetAsBox(hx, hy, {center.x, center.y}, angle);
}

void write_shape(const BodyShape& from, b2Shape& to) {
  // Both kinds must match before the cast; on a mismatch the target stays as it was.
  if (from.kind == ColliderShape::Kind::Circle && to.GetType() == b2Shape::e_circle) {
    auto& c = static_cast<b2CircleShape&>(to);
    c.m_p = from.circle.m_p;
    c.m_radius = from.circle.m_radius;
  } else if (from.kind == ColliderShape::Kind::Box && to.GetType() == b2Shape::e_polygon) {
    static_cast<b2PolygonShape&>(to) = from.box;
  }
}

}  // namespace engine::physics_detail
