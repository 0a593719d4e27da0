#pragma once
// A point of a saw road: its neighbours (linked by the road), an optional bridge to another
// point, and what a saw does on arriving.
#include "engine/assets/fields.h"
#include "engine/assets/object_ref.h"
#include "engine/core/component.h"

class WayPoint_v2 : public engine::Component {
  TREADFIRE_COMPONENT(WayPoint_v2)
 public:
  enum class StateWayPoint { MOVE_NEXT = 0, MOVE_BACK = 1, WAIT_AND_MOVE_NEXT = 2, RANDOM_MOVE_NEXT = 3, END_ROAD = 4 };

  engine::ComponentRef<WayPoint_v2> m_prev, m_next;
  engine::ComponentRef<WayPoint_v2> m_bridge;
  StateWayPoint m_state_way_point = StateWayPoint::MOVE_NEXT;
  float m_wait_second = 1.0f;

  static void fields(engine::Fields<WayPoint_v2>& f) {
    f.add("m_bridge", &WayPoint_v2::m_bridge)
        .add("m_state_way_point", &WayPoint_v2::m_state_way_point)
        .add("m_wait_second", &WayPoint_v2::m_wait_second);
  }
};

TREADFIRE_ENUM_NAMES(WayPoint_v2::StateWayPoint, {"MOVE_NEXT", WayPoint_v2::StateWayPoint::MOVE_NEXT},
                     {"MOVE_BACK", WayPoint_v2::StateWayPoint::MOVE_BACK},
                     {"WAIT_AND_MOVE_NEXT", WayPoint_v2::StateWayPoint::WAIT_AND_MOVE_NEXT},
                     {"RANDOM_MOVE_NEXT", WayPoint_v2::StateWayPoint::RANDOM_MOVE_NEXT},
                     {"END_ROAD", WayPoint_v2::StateWayPoint::END_ROAD})
