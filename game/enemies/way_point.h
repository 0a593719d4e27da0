#pragma once
// A point on a road of waypoints (or a lone one): what a tank does on reaching it, and an
// optional bridge to a point on another road. Carries a trigger so that tanks find it by overlap.
#include "engine/assets/fields.h"
#include "engine/core/component.h"
#include "engine/core/weak.h"

class WayPoints;

class WayPoint : public engine::Component {
  TREADFIRE_COMPONENT(WayPoint)
 public:
  enum class StateWayPoint { MOVE_NEXT = 0, WAIT_AND_MOVE_NEXT = 1, RANDOM_MOVE_NEXT = 2, END_ROAD = 3 };

  engine::ComponentRef<WayPoint> m_way_point_bridge;
  engine::Weak<WayPoints> m_waypoints;  // set by the road when it starts
  int m_index = -1;
  StateWayPoint m_state_way_point = StateWayPoint::MOVE_NEXT;
  float m_wait_second = 1.0f;

  WayPoint* bridge() const { return m_way_point_bridge.get(); }

  void on_create() override;

  static void fields(engine::Fields<WayPoint>& f) {
    f.add("m_way_point_bridge", &WayPoint::m_way_point_bridge)
        .add("m_state_way_point", &WayPoint::m_state_way_point)
        .add("m_wait_second", &WayPoint::m_wait_second);
  }
};

TREADFIRE_ENUM_NAMES(WayPoint::StateWayPoint, {"MOVE_NEXT", WayPoint::StateWayPoint::MOVE_NEXT},
                     {"WAIT_AND_MOVE_NEXT", WayPoint::StateWayPoint::WAIT_AND_MOVE_NEXT},
                     {"RANDOM_MOVE_NEXT", WayPoint::StateWayPoint::RANDOM_MOVE_NEXT},
                     {"END_ROAD", WayPoint::StateWayPoint::END_ROAD})
