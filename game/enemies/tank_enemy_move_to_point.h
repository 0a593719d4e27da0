#pragma once
// The driver of every enemy tank (and of the first boss): takes one target point at a time,
// turns the tank towards it and pushes it forward until it is close enough, then reports that
// it has stopped. It knows nothing about why the tank goes there; behaviours choose the points
// and listen to its state changes. An optional forward probe swerves round what blocks the nose.
#include <functional>

#include "engine/assets/fields.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/weak.h"
#include "engine/events/callback_list.h"

namespace engine {
class CircleCollider;
class Rigidbody;
}  // namespace engine
class EnemyStatsScript;

class TankEnemyMoveToPoint : public engine::Component {
  TREADFIRE_COMPONENT(TankEnemyMoveToPoint)
 public:
  enum class StateMove { IDLE = 0, ROTATION = 1, MOTION = 2, OBSTACLE_AVOIDANCE = 3 };
  using CurentStateDelegate = std::function<void(StateMove)>;

  // Settings, per enemy kind.
  bool m_is_bmp = false;  // drive-through: a new target is approached at once, without turning first
  bool is_obstacle_avoidance = false;
  float m_distance_stop = 0.3f;
  float m_distance_obstacle_avoidance = 0.1f;
  float m_second_obstacle_avoidance = 1.0f;

  // Parts found on creation.
  engine::Weak<engine::Rigidbody> m_rb2d;
  engine::Weak<engine::CircleCollider> m_cc2d;
  engine::Weak<EnemyStatsScript> m_enemy_stats;

  // State.
  engine::Vec3 m_move_position;
  StateMove m_state_move = StateMove::IDLE;
  engine::Vec3 m_move_obstacle_avoidance;
  bool probe_running = false;

  engine::CallbackId add_DelegateStateChanged(CurentStateDelegate f) { return DelegateStateChanged.add(std::move(f)); }
  void remove_DelegateStateChanged(engine::CallbackId id) { DelegateStateChanged.remove(id); }

  float DistanceStop() const { return m_distance_stop; }
  void set_DistanceStop(float d) { m_distance_stop = d; }

  // Start driving to pos; replaces a move under way.
  void move_to_point(engine::Vec3 pos);
  // Turns the tank one physics step towards pos; speed_factor scales the step.
  void rotate_tank(engine::Vec3 pos, float speed_factor);

  void on_create() override;
  void on_disable() override;
  void fixed_update() override;

  static void fields(engine::Fields<TankEnemyMoveToPoint>& f) {
    f.add("m_is_bmp", &TankEnemyMoveToPoint::m_is_bmp)
        .add("is_obstacle_avoidance", &TankEnemyMoveToPoint::is_obstacle_avoidance)
        .add("m_distance_stop", &TankEnemyMoveToPoint::m_distance_stop)
        .add("m_distance_obstacle_avoidance", &TankEnemyMoveToPoint::m_distance_obstacle_avoidance)
        .add("m_second_obstacle_avoidance", &TankEnemyMoveToPoint::m_second_obstacle_avoidance);
  }

 private:
  engine::CallbackList<StateMove> DelegateStateChanged;
  engine::Routine check_obstacle_avoidance();
  void set_state(StateMove s, bool notify);
  // Returns the new rotation.
  float turn(engine::Vec2 here, float rotation, engine::Vec3 pos, float speed_factor);
  void push(float rotation);
  float thrust() const;
  float radius() const;
  // rotate({0, 1}, rotation)
  engine::Vec2 forward_of(float rotation);
  // What turn's step_angle_toward gives when the step is surely a whole max_step; false when
  // the target is too close to straight ahead or behind to tell so.
  bool full_turn_step(float rotation, engine::Vec2 to_target, float max_step, float& turned);
  float full_turn_step_ = -1;
  double full_turn_cos_ = 1;
  engine::RoutineId probe_;
};

// The heading every enemy aims with: the rotation (degrees, counter-clockwise from world up)
// that looks from `from` to `to`, negative for a target to the right, 0 or 180 straight
// above or below.
float enemy_heading_to(engine::Vec2 from, engine::Vec2 to);

TREADFIRE_ENUM_NAMES(TankEnemyMoveToPoint::StateMove, {"IDLE", TankEnemyMoveToPoint::StateMove::IDLE},
                     {"ROTATION", TankEnemyMoveToPoint::StateMove::ROTATION},
                     {"MOTION", TankEnemyMoveToPoint::StateMove::MOTION},
                     {"OBSTACLE_AVOIDANCE", TankEnemyMoveToPoint::StateMove::OBSTACLE_AVOIDANCE})
