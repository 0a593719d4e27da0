/*
 * Keeps a running angle of its own and each frame hands it to the rigidbody, or straight to the
 * object when there is none.
 */
#include "game/traps/simple_rotate.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"

// At angle 350, speed 90 and dt 0.2 the sum 368 wraps to 8.
float SimpleRotate::next_angle(float angle, float speed, float dt) { return std::fmod(angle + speed * dt, 360.0f); }

void SimpleRotate::on_create() {
  m_current_angle = object().rotation();
  if (auto* rb = object().get_component<engine::Rigidbody>()) m_rb2d = rb->weak_self<engine::Rigidbody>();
}

void SimpleRotate::update() {
  m_current_angle = next_angle(m_current_angle, m_speed_rotate, time().delta_time());
  if (auto* rb = m_rb2d.get()) rb->move_rotation(m_current_angle);
  else object().set_rotation(m_current_angle);
}
