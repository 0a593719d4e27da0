#pragma once
// The second boss's hover: pushed towards one of five stations (or a random spot around one),
// always wobbling with a force that grows with its distance from the world origin; arrival is
// reported, except while hovering round a station, which never ends by itself.
#include <array>

#include "engine/assets/fields.h"
#include "engine/assets/object_ref.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/weak.h"
#include "engine/events/callback_list.h"

namespace engine {
class Rigidbody;
}

class Boss2MoveManager : public engine::Component {
  TREADFIRE_COMPONENT(Boss2MoveManager)
 public:
  enum class StateMove {
    IDLE = 0,
    MOVE_TO_RANDOM_POINT = 1,
    FLY_TO_CURRENT_POINT = 2,
    MOVE_LEFT_P = 3,
    MOVE_LEFT_NEAR_P = 4,
    MOVE_CENTRE = 5,
    MOVE_RIGHT_NEAR = 6,
    MOVE_RIGHT = 7
  };
  static constexpr float kBrakeDrag = 20, kBrakeSeconds = 1, kNormalDrag = 1;

  engine::CallbackList<> OnArrivedToPoint;
  StateMove m_state = StateMove::IDLE;
  engine::ObjectRef m_point_left, m_point_left_near, m_point_centre, m_point_right_near, m_point_right;
  float m_radius_fly = 1.2f;
  float m_speed = 30;
  float m_distance_stop = 0.3f;
  engine::Weak<engine::Rigidbody> m_rb2d;
  engine::Vec3 m_move_position;
  int m_curr_point = 3;
  int brakes = 0;  // brakings begun, for tests

  engine::CallbackId add_OnArrivedToPoint(std::function<void()> f) { return OnArrivedToPoint.add(std::move(f)); }
  void remove_OnArrivedToPoint(engine::CallbackId id) { OnArrivedToPoint.remove(id); }
  void SetState(StateMove state);
  // Station 1..5 (left to right); the boss's own position when it is not set.
  engine::Vec3 station(int number);

  void on_create() override;
  void on_disable() override;
  void fixed_update() override;

  static void fields(engine::Fields<Boss2MoveManager>& f) {
    f.add("m_point_left", &Boss2MoveManager::m_point_left)
        .add("m_point_left_near", &Boss2MoveManager::m_point_left_near)
        .add("m_point_centre", &Boss2MoveManager::m_point_centre)
        .add("m_point_right_near", &Boss2MoveManager::m_point_right_near)
        .add("m_point_right", &Boss2MoveManager::m_point_right)
        .add("m_radius_fly", &Boss2MoveManager::m_radius_fly)
        .add("m_speed", &Boss2MoveManager::m_speed)
        .add("m_distance_stop", &Boss2MoveManager::m_distance_stop);
  }

 private:
  engine::Routine StopBoos();
  engine::Vec3 around(int number);
};
