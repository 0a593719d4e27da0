/*
 * Moves the boss by forces on its rigidbody. SetState picks a station and a goal, and fixed_update
 * pushes towards that goal until the boss is within m_distance_stop. The state then drops to IDLE
 * and OnArrivedToPoint tells the listeners, who may order the next move. FLY_TO_CURRENT_POINT
 * picks a fresh goal instead of arriving.
 */
#include "game/bosses/boss2_move_manager.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "game/buildings/object_refs.h"
#include "game/damage/part_lookup.h"

using engine::Vec2;
using engine::Vec3;
using State = Boss2MoveManager::StateMove;

void Boss2MoveManager::on_create() {
  m_rb2d = weak_of(object().get_component<engine::Rigidbody>());
  // The positions are not used here; the references are resolved while Stations is still a child
  // of the boss, before it is detached below.
  for (int i = 1; i <= 5; ++i) station(i);
  // Stations carried in the template stay where the boss was placed.
  if (engine::Object* stations = object().find("Stations")) stations->set_parent(nullptr);
}

void Boss2MoveManager::on_disable() { m_state = State::IDLE; }

Vec3 Boss2MoveManager::station(int number) {
  engine::ObjectRef* refs[] = {&m_point_left, &m_point_left_near, &m_point_centre, &m_point_right_near, &m_point_right};
  if (number < 1 || number > 5) return object().position();
  engine::Object* p = resolve_ref(*refs[number - 1], object());
  return p ? p->position() : object().position();
}

// With the default radius of 1.2, a station at x = 4 gives goals with x from 2.8 to 5.2.
Vec3 Boss2MoveManager::around(int number) {
  Vec3 s = station(number);
  Vec2 off = runtime().random().inside_unit_circle() * m_radius_fly;
  return {s.x + off.x, s.y + off.y, s.z};
}

void Boss2MoveManager::SetState(State state) {
  m_state = state;
  switch (state) {
    case State::IDLE: break;
    case State::MOVE_TO_RANDOM_POINT:
      m_curr_point = runtime().random().range(1, 5);
      m_move_position = around(m_curr_point);
      break;
    // Uses the station of the last order, or station 3 if there has been none.
    case State::FLY_TO_CURRENT_POINT: m_move_position = around(m_curr_point); break;
    case State::MOVE_LEFT_P: m_curr_point = 1, m_move_position = station(1); break;
    case State::MOVE_LEFT_NEAR_P: m_curr_point = 2, m_move_position = station(2); break;
    case State::MOVE_CENTRE: m_curr_point = 3, m_move_position = station(3); break;
    case State::MOVE_RIGHT_NEAR: m_curr_point = 4, m_move_position = station(4); break;
    case State::MOVE_RIGHT: m_curr_point = 5, m_move_position = station(5); break;
  }
}

void Boss2MoveManager::fixed_update() {
  engine::Rigidbody* rb = m_rb2d.get();
  if (!rb) return;
  Vec2 here = object().position().xy();
  float t = float(time().time());
  // Added before the IDLE test, so the boss wobbles even without a goal. At x = 2 the sideways
  // force swings between -2 and 2.
  rb->add_force({here.x * std::sin(5 * t), here.y * std::cos(5 * t)});
  if (m_state == State::IDLE) return;
  Vec2 to = m_move_position.xy() - here;
  float d = to.length();
  // Dividing by d makes the push m_speed strong at any distance; the test avoids dividing by zero
  // on the goal itself.
  if (d > 1e-5f) rb->add_force(to / d * m_speed);
  if (d >= m_distance_stop) return;
  if (m_state == State::FLY_TO_CURRENT_POINT) {
    m_move_position = around(m_curr_point);
    return;
  }
  // The centre brakes the boss, and is an arrival like any other: the attacks that begin
  // there wait for it.
  if (m_state == State::MOVE_CENTRE) start_routine(StopBoos());
  // Set before the callbacks run, so a listener that calls SetState does not have its order
  // overwritten.
  m_state = State::IDLE;
  OnArrivedToPoint.invoke();
}

engine::Routine Boss2MoveManager::StopBoos() {
  ++brakes;
  if (auto* rb = m_rb2d.get()) rb->set_linear_drag(kBrakeDrag);
  co_await engine::wait_seconds(kBrakeSeconds);
  // The body is looked up again because it may have gone during the wait.
  if (auto* rb = m_rb2d.get()) rb->set_linear_drag(kNormalDrag);
}
