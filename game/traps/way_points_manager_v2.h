#pragma once
// A saw road: its children are the points, linked in order (and round, when looped) on
// creation. A road drawn as a level polyline makes its points from the line, with their kinds,
// waits and bridges from the settings:
//   m_point_kinds ["MOVE_NEXT", "WAIT_AND_MOVE_NEXT", ...]   m_point_waits [1, 2, ...]
//   m_bridges ["2 /Level/Traps/road_b/point_0"]   point 2 bridges to that point
#include <string>
#include <vector>

#include "engine/assets/fields.h"
#include "engine/core/component.h"
#include "game/traps/way_point_v2.h"

class WayPointsManager_v2 : public engine::Component {
  TREADFIRE_COMPONENT(WayPointsManager_v2)
 public:
  enum class State { NOTLOOPED = 0, LOOPED = 1 };

  State m_state = State::LOOPED;
  std::vector<WayPoint_v2::StateWayPoint> m_point_kinds;
  std::vector<float> m_point_waits;
  std::vector<std::string> m_bridges;
  float m_point_radius = 0.3f;

  void on_create() override;
  void on_start() override;

  static void fields(engine::Fields<WayPointsManager_v2>& f) {
    f.add("m_state", &WayPointsManager_v2::m_state)
        .add("m_point_kinds", &WayPointsManager_v2::m_point_kinds)
        .add("m_point_waits", &WayPointsManager_v2::m_point_waits)
        .add("m_bridges", &WayPointsManager_v2::m_bridges)
        .add("m_point_radius", &WayPointsManager_v2::m_point_radius);
  }

 private:
  void build_points_from_path();
  void link();
};

TREADFIRE_ENUM_NAMES(WayPointsManager_v2::State, {"NOTLOOPED", WayPointsManager_v2::State::NOTLOOPED},
                     {"LOOPED", WayPointsManager_v2::State::LOOPED})
