#pragma once
// Turns a road's polyline into its waypoints: one small trigger per vertex, a child of the road
// on the WayPoint layer, carrying the point's kind and wait. Enemy roads and saw roads share it.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/layers.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/level/path_points.h"
#include "engine/physics/circle_collider.h"

namespace game {

// Calls on_point(point, index) for each point made; does nothing when the road has no path.
template <class Point, class Kind, class OnPoint>
void build_road_points(engine::Object& road, float point_radius, const std::vector<Kind>& kinds,
                       const std::vector<float>& waits, OnPoint&& on_point) {
  auto* path = road.get_component<engine::PathPoints>();
  if (!path || path->empty()) return;
  static const int kLayer = engine::layer_index("WayPoint");
  engine::Scene& scene = road.scene();
  for (std::size_t i = 0; i < path->size(); ++i) {
    engine::Object* p = scene.create_object("point_" + std::to_string(i), &road);
    p->set_layer(kLayer);
    p->set_position((*path)[i]);
    auto* collider = p->add_component<engine::CircleCollider>();
    collider->set_radius(point_radius);
    collider->set_trigger(true);
    auto* point = p->add_component<Point>();
    if (i < kinds.size()) point->m_state_way_point = kinds[i];
    if (i < waits.size()) point->m_wait_second = waits[i] < 0 ? 0 : waits[i];
    on_point(point, i);
  }
}

}  // namespace game
