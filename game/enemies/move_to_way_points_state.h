#pragma once
// Follows roads of waypoints: finds the nearest point within 5 units, then drives from point to
// point along its road, turning back at the ends, pausing or turning at random where a point
// says so, and crossing to another road over a bridge about half of the time.
#include "engine/core/weak.h"
#include "game/enemies/enemy_behaviour.h"
#include "game/enemies/way_point.h"

class MoveToWayPointsState : public EnemyBehaviour {
  TREADFIRE_COMPONENT(MoveToWayPointsState)
 public:
  enum class StateMoveWaypoints { FIND_WAY_POINTS = 0, NEXT_WAYPOINT = 1, WAIT = 2 };
  enum class StateDirection { MOVE_FORWARD = 0, MOVE_BACK = 1 };
  static constexpr float kFirstWait = 2.0f;
  static constexpr float kPeriod = 0.3f;

  StateMoveWaypoints m_state_move_way_points = StateMoveWaypoints::FIND_WAY_POINTS;
  StateMoveWaypoints m_next_state_move_way_points = StateMoveWaypoints::FIND_WAY_POINTS;
  StateDirection m_state_directions = StateDirection::MOVE_FORWARD;
  float m_radius_find_waypoint = 5;
  engine::Weak<WayPoint> m_curr_waypoint;

  void find_waypoints();
  void next_waypoints();

  void on_enable() override;
  void on_disable() override;

 protected:
  void slot_move_to_point(TankEnemyMoveToPoint::StateMove s) override;

 private:
  engine::Routine follow();
  engine::Routine wait_and_move_next(float seconds);
  void move_to_waypoint();
  void move_to(WayPoint* p);
  bool take_bridge_by_chance();
  void move_next();
  void stop_for_good();
  engine::RoutineId follow_, wait_;
};
