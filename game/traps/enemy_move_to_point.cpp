/*
 * Steers a body toward a target point and announces its state through EventStateChanged.
 */
#include "game/traps/enemy_move_to_point.h"

#include "engine/core/object.h"
#include "engine/physics/rigidbody.h"

void EnemyMoveToPoint::on_create() {
  if (auto* rb = object().get_component<engine::Rigidbody>()) m_rb2d = rb->weak_self<engine::Rigidbody>();
}

void EnemyMoveToPoint::set_state(StateMove state) {
  m_state_move = state;
  // Fires even if the state is unchanged, and after it is stored, so a listener can call
  // move_to_point from inside the event, as Saw does.
  EventStateChanged.invoke(state);
}

void EnemyMoveToPoint::move_to_point(engine::Vec3 pos) {
  m_target_point = pos;
  set_state(StateMove::MOTION);
}

void EnemyMoveToPoint::stop_move() { set_state(StateMove::IDLE); }

void EnemyMoveToPoint::fixed_update() {
  if (m_state_move != StateMove::MOTION) return;
  engine::Vec2 to = m_target_point.xy() - object().position().xy();
  float distance = to.length();
  // Dividing by the distance gives a velocity of length m_speed; the tiny-distance test avoids a
  // division by zero.
  if (auto* rb = m_rb2d.get()) rb->set_velocity(distance < 1e-5f ? engine::Vec2{} : to * (m_speed / distance));
  if (distance <= m_distance_stop) set_state(StateMove::IDLE);
}

void EnemyMoveToPoint::on_disable() { set_state(StateMove::IDLE); }
