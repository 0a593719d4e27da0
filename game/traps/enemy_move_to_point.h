#pragma once
// Drives a hazard's body straight at a target point at a steady speed and says when it gets
// there; arrival keeps the last velocity until the next target.
#include "engine/assets/fields.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/weak.h"
#include "engine/events/callback_list.h"

namespace engine {
class Rigidbody;
}

class EnemyMoveToPoint : public engine::Component {
  TREADFIRE_COMPONENT(EnemyMoveToPoint)
 public:
  enum class StateMove { IDLE = 0, MOTION = 1 };
  using DelegateCurentState = engine::CallbackList<StateMove>;

  float m_distance_stop = 0.5f;
  float m_speed = 2;
  engine::Vec3 m_target_point;
  StateMove m_state_move = StateMove::IDLE;
  engine::Weak<engine::Rigidbody> m_rb2d;
  DelegateCurentState EventStateChanged;

  void move_to_point(engine::Vec3 pos);
  void stop_move();

  void on_create() override;
  void fixed_update() override;
  void on_disable() override;

  static void fields(engine::Fields<EnemyMoveToPoint>& f) {
    f.add("m_distance_stop", &EnemyMoveToPoint::m_distance_stop).add("m_speed", &EnemyMoveToPoint::m_speed);
  }

 private:
  void set_state(StateMove state);
};

TREADFIRE_ENUM_NAMES(EnemyMoveToPoint::StateMove, {"IDLE", EnemyMoveToPoint::StateMove::IDLE},
                     {"MOTION", EnemyMoveToPoint::StateMove::MOTION})
