#pragma once
// A road: an ordered list of waypoints. Drawn in a level as a polyline whose class is the road
// template ("Prefabs/AI/Road"), it makes one point per vertex when created; per-point kinds,
// waits and bridges come from its settings:
//   m_point_kinds  ["MOVE_NEXT", "WAIT_AND_MOVE_NEXT", ...]   (missing entries: MOVE_NEXT)
//   m_point_waits  [1, 2.5, ...]                              (missing entries: 1 s)
//   m_bridges      ["3 road_b 0", ...]   point 3 of this road links to point 0 of road_b
#include <string>
#include <vector>

#include "engine/assets/fields.h"
#include "engine/core/component.h"
#include "game/enemies/way_point.h"

class WayPoints : public engine::Component {
  TREADFIRE_COMPONENT(WayPoints)
 public:
  std::vector<engine::ComponentRef<WayPoint>> m_way_points;
  std::vector<WayPoint::StateWayPoint> m_point_kinds;
  std::vector<float> m_point_waits;
  std::vector<std::string> m_bridges;
  float m_point_radius = 0.3f;

  // The point at index, or null when the index is outside the road or its slot is empty.
  WayPoint* get_waypoit(int index) const;
  int count() const { return int(m_way_points.size()); }

  void on_create() override;
  void on_start() override;

  static void fields(engine::Fields<WayPoints>& f) {
    f.add("m_way_points", &WayPoints::m_way_points)
        .add("m_point_kinds", &WayPoints::m_point_kinds)
        .add("m_point_waits", &WayPoints::m_point_waits)
        .add("m_bridges", &WayPoints::m_bridges)
        .add("m_point_radius", &WayPoints::m_point_radius);
  }

 private:
  void build_points_from_path();
  void link_bridges();
};
