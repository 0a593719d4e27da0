/*
 * Keeps a component's physics settings and passes them on to the body that the physics world holds
 * for it. record_ links the two: while it is null, setters only store values and getters answer
 * from the fields or the object's transform; once it is set, velocity and pose are read from the
 * Box2D body. Changes of kind, mass, drag, rotation freeze or continuity go through
 * settings_changed, which has the world refresh the body. Angles are degrees here and radians in
 * Box2D.
 */
#include "engine/physics/rigidbody.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/physics/detail/world_state.h"
#include "engine/physics/physics_world.h"

namespace engine {

using physics_detail::from_b2;
using physics_detail::to_b2;

namespace {
float normalized_degrees(float a) {
  if (a >= 0.0f && a < 360.0f) return a;  // what fmod gives back, at a fraction of its cost
  // fmod keeps the sign of its input, so a negative remainder gets one turn added: 450 gives 90,
  // while -90 stays -90 and then becomes 270.
  a = std::fmod(a, 360.0f);
  return a < 0 ? a + 360.0f : a;
}
}  // namespace

Rigidbody::~Rigidbody() {
  if (record_) record_->world->release_body(*this);
}

void Rigidbody::on_create() {
  auto& world = physics(runtime()).state();
  world.body_of(*this);
  // Colliders already here (static ones, or on a Rigidbody further up) now belong to this body.
  world.rehome_below(object());
}

void Rigidbody::on_enable() {
  if (record_) record_->world->set_body_enabled(*record_, true);
}

void Rigidbody::on_disable() {
  if (record_) record_->world->set_body_enabled(*record_, false);
}

void Rigidbody::on_destroy() {
  if (record_) record_->world->release_body(*this);
}

void Rigidbody::settings_changed() {
  if (record_) record_->world->refresh_body_kind(*record_);
}

void Rigidbody::set_body_type(BodyType type) {
  if (body_type_ == type) return;
  body_type_ = type;
  settings_changed();
}

// Passing false makes a static body dynamic too, not just a kinematic one.
void Rigidbody::set_kinematic(bool kinematic) { set_body_type(kinematic ? BodyType::Kinematic : BodyType::Dynamic); }

void Rigidbody::set_mass(float mass) {
  // NaN fails the comparison and infinity fails isfinite, so both end as 1.
  mass_ = mass > 0 && std::isfinite(mass) ? mass : 1.0f;
  settings_changed();
}

void Rigidbody::set_linear_drag(float drag) {
  linear_drag_ = drag;
  settings_changed();
}

void Rigidbody::set_angular_drag(float drag) {
  angular_drag_ = drag;
  settings_changed();
}

void Rigidbody::set_freeze_rotation(bool freeze) {
  freeze_rotation_ = freeze;
  settings_changed();
}

void Rigidbody::set_continuous(bool continuous) {
  continuous_ = continuous;
  settings_changed();
}

Vec2 Rigidbody::velocity() const {
  if (!record_) return velocity_;
  return from_b2(record_->body->GetLinearVelocity());
}

void Rigidbody::set_velocity(Vec2 velocity) {
  if (!std::isfinite(velocity.x) || !std::isfinite(velocity.y)) return;
  if (body_type_ == BodyType::Static) return;
  // Stored even when a body exists, though velocity() then reads the body, whose speed changes
  // with forces and contacts.
  velocity_ = velocity;
  if (record_) record_->body->SetLinearVelocity(to_b2(velocity));
}

float Rigidbody::angular_velocity() const {
  if (!record_) return angular_velocity_;
  return record_->body->GetAngularVelocity() * kRadToDeg;
}

void Rigidbody::set_angular_velocity(float degrees_per_second) {
  if (!std::isfinite(degrees_per_second) || body_type_ == BodyType::Static) return;
  angular_velocity_ = degrees_per_second;
  if (record_) record_->body->SetAngularVelocity(degrees_per_second * kDegToRad);
}

Vec2 Rigidbody::position() const {
  if (!record_) return object().position().xy();
  return from_b2(record_->body->GetPosition());
}

float Rigidbody::rotation() const {
  if (!record_) return object().rotation();
  return normalized_degrees(record_->body->GetAngle() * kRadToDeg);
}

void Rigidbody::add_force(Vec2 force) {
  if (!record_ || !record_->enabled || body_type_ != BodyType::Dynamic) return;
  if (!std::isfinite(force.x) || !std::isfinite(force.y)) return;
  // The last argument wakes a sleeping body, which would otherwise ignore the force.
  record_->body->ApplyForceToCenter(to_b2(force), true);
}

// Uses the body's angle at the time of the call, then goes through the checks in add_force.
void Rigidbody::add_relative_force(Vec2 local_force) { add_force(engine::rotate(local_force, rotation())); }

void Rigidbody::add_torque(float torque) {
  if (!record_ || !record_->enabled || body_type_ != BodyType::Dynamic || !std::isfinite(torque)) return;
  record_->body->ApplyTorque(torque, true);
}

void Rigidbody::move_position(Vec2 position) {
  if (!std::isfinite(position.x) || !std::isfinite(position.y)) return;
  if (!record_ || !record_->enabled || body_type_ == BodyType::Static) {
    object().set_position(position);
    return;
  }
  // Only notes the target, leaving the move to the physics step. Position and rotation have
  // separate flags, so either can be asked for alone; a second call before the step replaces the
  // first target.
  record_->target_position = position;
  record_->has_target_position = true;
  record_->move_pending = true;
}

void Rigidbody::move_rotation(float degrees) {
  if (!std::isfinite(degrees)) return;
  if (!record_ || !record_->enabled || body_type_ == BodyType::Static) {
    object().set_rotation(degrees);
    return;
  }
  record_->target_rotation = degrees * kDegToRad;
  record_->has_target_rotation = true;
  record_->move_pending = true;
}

bool Rigidbody::is_sleeping() const { return record_ && !record_->body->IsAwake(); }

void Rigidbody::wake_up() {
  if (record_) record_->body->SetAwake(true);
}

}  // namespace engine
