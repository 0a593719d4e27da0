#pragma once
// A line drawn in the level editor (a waypoint road, a saw's track, a zone's outline), in world
// units. Its object carries the line's name, so code finds a road by name.
#include <cstddef>
#include <vector>

#include "engine/assets/fields.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class PathPoints : public Component {
  TREADFIRE_COMPONENT(PathPoints)
 public:
  std::vector<Vec2> points;  // world units, in drawing order
  bool closed = false;       // a polygon: the last point joins the first

  std::size_t size() const { return points.size(); }
  bool empty() const { return points.empty(); }
  Vec2 operator[](std::size_t i) const { return points[i]; }

  static void fields(Fields<PathPoints>& f) { f.add("points", &PathPoints::points).add("closed", &PathPoints::closed); }
};

}  // namespace engine
