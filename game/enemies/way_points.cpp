/*
 * Keeps a road's points in order and joins roads by bridges. on_create fills the list from the
 * path if it is empty; on_start then tells each point its road and index, which a tank needs to go
 * on from there, and resolves the bridge entries to points.
 */
#include "game/enemies/way_points.h"

#include <sstream>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "game/core/road_points.h"

namespace {

// Depth first, an object before its children. A matching name without a WayPoints does not end the
// search, and of several roads with one name the first found wins.
WayPoints* find_road(const engine::Object& o, const std::string& name) {
  if (o.name() == name)
    if (auto* road = o.get_component<WayPoints>()) return road;
  for (std::size_t i = 0; i < o.child_count(); ++i)
    if (WayPoints* road = find_road(*o.child(i), name)) return road;
  return nullptr;
}

WayPoints* find_road(const engine::Scene& scene, const std::string& name) {
  for (std::size_t i = 0; i < scene.root_count(); ++i)
    if (WayPoints* road = find_road(*scene.root(i), name)) return road;
  return nullptr;
}

}  // namespace

// Null past either end, so callers may ask for index - 1 or index + 1 unchecked.
WayPoint* WayPoints::get_waypoit(int index) const {
  if (index < 0 || index >= count()) return nullptr;
  return m_way_points[std::size_t(index)].get();
}

void WayPoints::on_create() {
  if (m_way_points.empty()) build_points_from_path();
}

void WayPoints::build_points_from_path() {
  game::build_road_points<WayPoint>(object(), m_point_radius, m_point_kinds, m_point_waits,
                                    [this](WayPoint* point, std::size_t) {
                                      engine::ComponentRef<WayPoint> ref;
                                      ref.target = point->weak_self<WayPoint>();
                                      m_way_points.push_back(ref);
                                    });
}

void WayPoints::on_start() {
  for (int i = 0; i < count(); ++i)
    if (WayPoint* p = get_waypoit(i)) {
      p->m_waypoints = weak_self<WayPoints>();
      p->m_index = i;
    }
  link_bridges();
}

void WayPoints::link_bridges() {
  for (const std::string& entry : m_bridges) {
    std::istringstream in(entry);
    int from = -1, to = -1;
    std::string road_name;
    auto complain = [&](const std::string& why) {
      engine::log("WayPoints '" + object().name() + "': bridge \"" + entry + "\": " + why +
                  " (expected \"FROM ROAD TO\", such as \"3 road_b 0\")");
    };
    // The name is read up to white space, so a road whose name has a space cannot be given here;
    // text after the last number is ignored.
    if (!(in >> from >> road_name >> to)) {
      complain("cannot be read");
      continue;
    }
    WayPoint* start = get_waypoit(from);
    if (!start) {
      complain("this road has no point " + std::to_string(from));
      continue;
    }
    WayPoints* road = road_name == object().name() ? this : find_road(object().scene(), road_name);
    if (!road) {
      complain("no road is named '" + road_name + "'");
      continue;
    }
    WayPoint* end = road->get_waypoit(to);
    if (!end) {
      complain("road '" + road_name + "' has no point " + std::to_string(to));
      continue;
    }
    // One way only: the end point gets no link back, and a later entry for the same start replaces
    // this one.
    start->m_way_point_bridge.target = end->weak_self<WayPoint>();
  }
}
