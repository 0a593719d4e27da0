/*
 * Builds and wires a saw road in steps. On creation a drawn polyline, if present, becomes point
 * objects, and then the children carrying a WayPoint_v2 are linked; the points must exist first
 * because link() reads them from the children. Bridges are resolved at start, by point name and
 * object path.
 */
#include "game/traps/way_points_manager_v2.h"

#include <sstream>

#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/level/path_points.h"
#include "engine/physics/circle_collider.h"
#include "engine/render/line_renderer.h"
#include "game/core/road_points.h"

namespace {
// A null p gives a ref whose target is empty.
engine::ComponentRef<WayPoint_v2> ref_of(WayPoint_v2* p) {
  engine::ComponentRef<WayPoint_v2> r;
  if (p) r.target = p->weak_self<WayPoint_v2>();
  return r;
}
}  // namespace

void WayPointsManager_v2::on_create() {
  build_points_from_path();
  link();
}

void WayPointsManager_v2::build_points_from_path() {
  auto* path = object().get_component<engine::PathPoints>();
  // Without a drawn line the road uses the point children it already has.
  if (!path || path->empty()) return;
  game::build_road_points<WayPoint_v2>(object(), m_point_radius, m_point_kinds, m_point_waits,
                                       [](WayPoint_v2*, std::size_t) {});
  // The groove the saw runs in, when the road draws one.
  if (auto* groove = object().get_component<engine::LineRenderer>()) {
    std::vector<engine::Vec3> line;
    for (std::size_t i = 0; i < path->size(); ++i) line.push_back(engine::Vec3((*path)[i], 0));
    groove->set_positions(line);
    // Closes the drawn line under the same setting that makes link() join the last point to the
    // first.
    groove->m_loop = m_state == State::LOOPED;
  }
}

void WayPointsManager_v2::link() {
  std::vector<WayPoint_v2*> points;
  // Child order is road order; children without a WayPoint_v2 are skipped and leave no gap in the
  // chain.
  for (std::size_t i = 0; i < object().child_count(); ++i)
    if (auto* p = object().child(i)->get_component<WayPoint_v2>()) points.push_back(p);
  // A road of one or two points is left unlinked.
  if (points.size() < 3) return;
  // For A, B, C this sets A to B and B to C, each with its way back; A's m_prev and C's m_next are
  // set only on a looped road.
  for (std::size_t i = 1; i < points.size(); ++i) {
    points[i - 1]->m_next = ref_of(points[i]);
    points[i]->m_prev = ref_of(points[i - 1]);
  }
  if (m_state == State::LOOPED) {
    points.front()->m_prev = ref_of(points.back());
    points.back()->m_next = ref_of(points.front());
  }
}

void WayPointsManager_v2::on_start() {
  // Bridges may name points of roads built after this one.
  for (const std::string& entry : m_bridges) {
    std::istringstream in(entry);
    int from = -1;
    std::string to;
    engine::Object* source = nullptr;
    // For "2 /Level/Traps/road_b/point_0" the source is the child point_2. Reading stops at a
    // blank, so the path must not contain one.
    if (in >> from >> to) source = object().find("point_" + std::to_string(from));
    engine::Object* target = source ? engine::resolve_object_path(&object(), to) : nullptr;
    WayPoint_v2* a = source ? source->get_component<WayPoint_v2>() : nullptr;
    WayPoint_v2* b = target ? target->get_component<WayPoint_v2>() : nullptr;
    // A malformed entry, an unknown point and an object without the component all arrive here as
    // null; the entry is logged and the others still run.
    if (!a || !b) {
      engine::log("WayPointsManager_v2 '" + object().name() + "': bridge \"" + entry +
                  "\" names no point (expected \"FROM PATH\", such as \"2 /Level/Traps/road_b/point_0\")");
      continue;
    }
    a->m_bridge = ref_of(b);
  }
}
