// Transforms into the physics world before a step, and poses back out after it. Both run
// over every body each step, so they touch as little memory as they can: a body whose
// object's pose version is unchanged costs a read of its object.
#include <cmath>

#include "engine/core/object.h"
#include "engine/physics/detail/world_state.h"

namespace engine::physics_detail {

namespace {
constexpr float kTurnEpsilon = 1e-4f * kDegToRad;
}  // namespace

void WorldState::before_step(float dt) {
  if (matrix.version() != matrix_version) {
    matrix_version = matrix.version();
    for (FixtureRecord* f : fixtures)
      if (f->fixture) f->fixture->Refilter();
    find_contacts = true;
  }

  std::size_t base = rehome_scratch.size();

  // Colliders on children of their body's object: a new layer, pose, scale or parent.
  for (FixtureRecord* f : child_fixtures) {
    Object& o = *f->object;
    if (o.layer() != f->layer) {
      f->layer = o.layer();
      f->fixture->Refilter();
      find_contacts = true;
    }
    if (chain_stamp(o, f->body->object) == f->shape_stamp && o.lossy_scale() == f->scale) continue;
    if (owner_rigidbody(*f->collider) != f->body->rigidbody) rehome_scratch.push_back(f->collider);
    else rebuild_shape(*f);
  }

  // Bodies: take transforms that game code set (a spawn, a teleport, a turn) and new layers.
  for (BodyRecord* b : bodies) {
    if (!b->enabled) continue;
    Object& o = *b->object;
    if (o.pose_version() != b->pose_version) {
      if (b->own_collider && owner_rigidbody(*b->own_collider)) {
        // A static collider moved under a Rigidbody: it joins that body.
        rehome_scratch.push_back(b->own_collider);
        continue;
      }
      teleport(*b);
      refresh_own_fixtures(*b);
    } else if (o.layer() != b->layer) {
      refresh_own_fixtures(*b);
    }
    if (b->move_pending) {
      b2Body* body = b->body;
      b->saved_velocity = body->GetLinearVelocity();
      b->saved_angular_velocity = body->GetAngularVelocity();
      b2Vec2 v = b->saved_velocity;
      float w = b->saved_angular_velocity;
      if (b->has_target_position) v = (1.0f / dt) * (to_b2(b->target_position) - body->GetPosition());
      if (b->has_target_rotation) w = std::remainder(b->target_rotation - body->GetAngle(), 2.0f * kPi) / dt;
      body->SetLinearVelocity(v);
      body->SetAngularVelocity(w);
      body->SetAwake(true);
      b->move_pending = false;
      b->has_target_position = b->has_target_rotation = false;
      b->restore_velocity = true;
    }
  }

  std::size_t end = rehome_scratch.size();
  for (std::size_t i = base; i < end; ++i) rehome(*rehome_scratch[i]);
  rehome_scratch.resize(base);

  // Pairs for what moved or switched on since the last step, so that they touch in this one.
  flush_moves();
}

void WorldState::flush_moves() {
  if (!find_contacts) return;
  const_cast<b2ContactManager&>(world.GetContactManager()).FindNewContacts();
  find_contacts = false;
}

void WorldState::after_step() {
  for (BodyRecord* b : bodies) {
    if (!b->writes_back || !b->enabled) continue;
    b2Body* body = b->body;
    if (b->restore_velocity) {
      body->SetLinearVelocity(b->saved_velocity);
      body->SetAngularVelocity(b->saved_angular_velocity);
      b->restore_velocity = false;
    }
    const b2Vec2& p = body->GetPosition();
    float angle = body->GetAngle();
    bool moved = p.x != b->synced_position.x || p.y != b->synced_position.y;
    // Solver noise turns round bodies by millionths of a degree each step; not worth a write.
    bool turned = std::fabs(angle - b->synced_angle) > kTurnEpsilon;
    if (!moved && !turned) continue;
    Object& o = *b->object;
    if (moved) o.set_position(Vec3(p.x, p.y, o.world_z()));
    if (turned) o.set_rotation(angle * kRadToDeg);
    b->synced_position = p;
    b->synced_angle = angle;
    b->pose_version = o.pose_version();
  }
}

}  // namespace engine::physics_detail
