#pragma once
// From Tiled's pixels (y down, rotation clockwise in degrees) to the game's world units (one tile
// is one unit, y up, rotation counter-clockwise). The map covers world x in [0, width] and y in
// [0, height]; Tiled's top-left corner is world (0, height). A map with an "origin" is shifted
// whole so that its origin corner lands on world (0, 0). Rotations carry over exactly for
// square tiles, which levels use; with other tiles only points and sizes are exact.
#include <vector>

#include "engine/assets/tiled/map.h"
#include "engine/core/math.h"

namespace engine::tiled {

class WorldSpace {
 public:
  // Keeps a reference to the map, which must outlive this. The offset is a layer's, in pixels.
  explicit WorldSpace(const Map& map, Vec2 layer_offset = {});
  WorldSpace(const Map& map, const TileLayer& layer) : WorldSpace(map, layer.offset) {}
  WorldSpace(const Map& map, const ObjectLayer& layer) : WorldSpace(map, layer.offset) {}

  // The map's top-left corner and its size, in world units.
  Vec2 map_top_left() const;
  Vec2 map_size() const;
  // World (0, 0) on the unshifted map: zero unless the map sets an "origin".
  Vec2 origin_shift() const;
  bool contains(Vec2 world) const;

  Vec2 point(Vec2 pixels) const;
  Vec2 size(Vec2 pixels) const;
  static float rotation(float tiled_degrees);

  // The object's anchor: the centre of a rectangle, ellipse or tile object, its rotation
  // included; a point itself; the origin of a polyline or polygon.
  Vec2 position(const Object& object) const;
  Vec2 size(const Object& object) const;
  static float rotation(const Object& object) { return rotation(object.rotation); }
  // A polyline's or polygon's points, rotation included; empty for other kinds.
  std::vector<Vec2> points(const Object& object) const;

 private:
  const Map* map_;
  Vec2 offset_;
};

}  // namespace engine::tiled
