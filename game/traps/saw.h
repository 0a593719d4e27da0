#pragma once
// A saw blade that glides along a saw road: it finds the nearest point, then follows the links
// point by point as each point's kind says (on, back, wait, coin toss, end of road), taking a
// point's bridge half of the time. Hurting is left to its contact damage.
#include "engine/assets/fields.h"
#include "engine/core/component.h"
#include "engine/core/weak.h"
#include "engine/events/callback_list.h"
#include "game/traps/enemy_move_to_point.h"
#include "game/traps/way_point_v2.h"

class Saw : public engine::Component {
  TREADFIRE_COMPONENT(Saw)
 public:
  enum class StateMoveWaypoints { FIND_WAY_POINTS = 0, NEXT_WAYPOINT = 1, WAIT = 2 };
  enum class StateDirection { MOVE_FORWARD = 0, MOVE_BACK = 1 };
  static constexpr float kFirstWait = 0.3f, kTick = 0.1f;

  StateMoveWaypoints m_state_move_way_points = StateMoveWaypoints::FIND_WAY_POINTS;
  StateDirection m_state_directions = StateDirection::MOVE_FORWARD;
  float m_radius_find_way_points = 20;
  engine::Weak<WayPoint_v2> m_curr_waypoint, m_next_waypoint;
  engine::Weak<EnemyMoveToPoint> m_move_to_point;

  void on_create() override;
  void on_enable() override;
  void on_disable() override;

  void find_waypoints();
  void next_waypoints();
  void on_mover_state(EnemyMoveToPoint::StateMove state);

  static void fields(engine::Fields<Saw>& f) {
    f.add("m_state_move_way_points", &Saw::m_state_move_way_points)
        .add("m_state_directions", &Saw::m_state_directions)
        .add("m_radius_find_way_points", &Saw::m_radius_find_way_points);
  }

 private:
  engine::Routine run();
  engine::Routine wait_then_move(float seconds);
  void move_to_waypoint();
  // False when the saw stopped for good.
  bool check_direction();
  void stop_for_good();

  engine::CallbackId subscription_ = 0;
};

TREADFIRE_ENUM_NAMES(Saw::StateMoveWaypoints, {"FIND_WAY_POINTS", Saw::StateMoveWaypoints::FIND_WAY_POINTS},
                     {"NEXT_WAYPOINT", Saw::StateMoveWaypoints::NEXT_WAYPOINT}, {"WAIT", Saw::StateMoveWaypoints::WAIT})
TREADFIRE_ENUM_NAMES(Saw::StateDirection, {"MOVE_FORWARD", Saw::StateDirection::MOVE_FORWARD},
                     {"MOVE_BACK", Saw::StateDirection::MOVE_BACK})
