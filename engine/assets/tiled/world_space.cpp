/*
 * Converts pixel positions, sizes and turns into world units for one map and one layer offset.
 * Everything positional goes through point(), which adds the layer offset, scales by the tile
 * size, flips y and applies the origin shift. Objects are turned in pixel space beforehand, around
 * their anchor, so the flip happens once and last.
 */
#include "engine/assets/tiled/world_space.h"

namespace engine::tiled {
namespace {

// Where the anchor of a tile object sits in its box, from the top-left (0, 0) to the
// bottom-right (1, 1).
Vec2 anchor_in_box(ObjectAlignment alignment) {
  switch (alignment) {
    case ObjectAlignment::TopLeft: return {0, 0};
    case ObjectAlignment::Top: return {0.5f, 0};
    case ObjectAlignment::TopRight: return {1, 0};
    case ObjectAlignment::Left: return {0, 0.5f};
    case ObjectAlignment::Center: return {0.5f, 0.5f};
    case ObjectAlignment::Right: return {1, 0.5f};
    // A tile object without an alignment is anchored at its bottom-left corner.
    case ObjectAlignment::Unspecified:
    case ObjectAlignment::BottomLeft: return {0, 1};
    case ObjectAlignment::Bottom: return {0.5f, 1};
    case ObjectAlignment::BottomRight: return {1, 1};
  }
  return {0, 1};
}

// Tiled turns shapes about their anchor; with y down, a counter-clockwise turn of the maths
// shows clockwise on screen, which is Tiled's sense.
Vec2 turned(Vec2 pixels, float tiled_degrees) { return rotate(pixels, tiled_degrees); }

}  // namespace

WorldSpace::WorldSpace(const Map& map, Vec2 layer_offset) : map_(&map), offset_(layer_offset) {}

Vec2 WorldSpace::origin_shift() const {
  // A negative row means none is set and counts as the map's height, giving no vertical shift.
  // With height 10 and origin row 7, y shifts by 3.
  int row = map_->origin_row < 0 ? map_->height : map_->origin_row;
  return {float(map_->origin_column), float(map_->height - row)};
}

Vec2 WorldSpace::map_top_left() const { return Vec2{0, float(map_->height)} - origin_shift(); }
Vec2 WorldSpace::map_size() const { return {float(map_->width), float(map_->height)}; }

bool WorldSpace::contains(Vec2 world) const {
  constexpr float kSlack = 1e-4f;
  // Undoes the shift that point() applied, so the bounds are simply 0 to width and 0 to height.
  // The slack keeps points on the edge inside despite float rounding.
  world = world + origin_shift();
  return world.x >= -kSlack && world.y >= -kSlack && world.x <= map_->width + kSlack &&
         world.y <= map_->height + kSlack;
}

Vec2 WorldSpace::point(Vec2 pixels) const {
  Vec2 p = pixels + offset_;
  // With 16-pixel tiles and height 10, pixel (32, 16) becomes (2, 9) before the origin shift.
  return Vec2{p.x / map_->tile_width, map_->height - p.y / map_->tile_height} - origin_shift();
}

Vec2 WorldSpace::size(Vec2 pixels) const {
  return {pixels.x / map_->tile_width, pixels.y / map_->tile_height};
}

// Flipping y reverses the sense of a turn. Subtracting from zero also turns 0 into 0, not -0.
float WorldSpace::rotation(float tiled_degrees) { return wrap_degrees(0.0f - tiled_degrees); }

Vec2 WorldSpace::position(const Object& object) const {
  Vec2 anchor{object.x, object.y};
  Vec2 box{object.width, object.height};
  Vec2 anchor_fraction;
  switch (object.kind) {
    case ObjectKind::Point:
    case ObjectKind::Polyline:
    case ObjectKind::Polygon: return point(anchor);
    case ObjectKind::Rectangle:
    case ObjectKind::Ellipse: anchor_fraction = {0, 0}; break;
    case ObjectKind::Tile: {
      const Tileset* tileset = map_->tileset_for(object.tile.gid);
      anchor_fraction =
          anchor_in_box(tileset ? tileset->object_alignment : ObjectAlignment::Unspecified);
      break;
    }
  }
  // From the anchor to the centre, in pixels with y down. A 16 by 32 box anchored bottom-left,
  // fraction (0, 1), gives (8, -16): right and up. It turns with the object, since the anchor
  // stays put.
  Vec2 to_centre{(0.5f - anchor_fraction.x) * box.x, (0.5f - anchor_fraction.y) * box.y};
  return point(anchor + turned(to_centre, object.rotation));
}

Vec2 WorldSpace::size(const Object& object) const { return size({object.width, object.height}); }

std::vector<Vec2> WorldSpace::points(const Object& object) const {
  std::vector<Vec2> world;
  if (object.kind != ObjectKind::Polyline && object.kind != ObjectKind::Polygon) return world;
  world.reserve(object.points.size());
  Vec2 origin{object.x, object.y};
  // Points are saved relative to the object, so they are turned before its position is added.
  for (Vec2 p : object.points) world.push_back(point(origin + turned(p, object.rotation)));
  return world;
}

}  // namespace engine::tiled
