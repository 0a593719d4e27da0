/*
 * Keeps a collider component and its physics record in step. Creation attaches a record, enabling
 * and disabling switch its fixture, and destruction releases it. Setters store the value first and
 * then tell the world, which reads it back from the component; without a record the value waits
 * for attach.
 */
#include "engine/physics/collider.h"

#include "engine/physics/detail/world_state.h"
#include "engine/physics/physics_world.h"

namespace engine {

using physics_detail::WorldState;

// release_collider clears record_, so nothing is released twice when on_destroy has already run.
Collider::~Collider() {
  if (record_) record_->world->release_collider(*this);
}

void Collider::on_create() { physics(runtime()).state().attach(*this); }

void Collider::on_enable() {
  if (!record_) return;
  // It may have been left off a body while its Rigidbody ended.
  if (!record_->fixture) record_->world->attach(*this);
  record_->world->set_fixture_on(*record_, true);
}

void Collider::on_disable() {
  if (record_) record_->world->set_fixture_on(*record_, false);
}

void Collider::on_destroy() {
  if (record_) record_->world->release_collider(*this);
}

void Collider::set_trigger(bool trigger) {
  is_trigger_ = trigger;
  material_changed();
}

void Collider::set_offset(Vec2 offset) {
  offset_ = offset;
  shape_changed();
}

void Collider::set_friction(float friction) {
  friction_ = friction;
  material_changed();
}

void Collider::set_bounciness(float bounciness) {
  bounciness_ = bounciness;
  material_changed();
}

// A detached collider keeps its record but has no body, hence both checks.
Rigidbody* Collider::attached_rigidbody() const {
  return record_ && record_->body ? record_->body->rigidbody : nullptr;
}

Object& Collider::body_object() const {
  if (Rigidbody* rb = attached_rigidbody()) return rb->object();
  return object();
}

void Collider::shape_changed() {
  if (record_) record_->world->rebuild_shape(*record_);
}

void Collider::material_changed() {
  if (record_) record_->world->refresh_material(*record_);
}

}  // namespace engine
