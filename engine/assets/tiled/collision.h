#pragma once
// What tiles block: a tileset tile marked "solid" blocks driving and shooting, one marked "water"
// blocks driving only. A tile is marked by a bool property of that name or by that class; a tile
// layer whose property "collision" is "solid" or "water" marks every tile it holds.
#include <string_view>
#include <vector>

#include "engine/assets/tiled/diagnostic.h"
#include "engine/assets/tiled/map.h"
#include "engine/core/math.h"

namespace engine::tiled {

enum class CollisionKind { None, Solid, Water };

// The physics layer a kind goes on: "Default" for solid, "Water" for water, "" for none.
std::string_view physics_layer_name(CollisionKind kind);

// A tile marked both ways counts as solid.
CollisionKind tile_collision(const Tile& tile);
// The kind of one cell of a layer, the layer's own mark first.
CollisionKind cell_collision(const Map& map, const TileLayer& layer, const Cell& cell);

// A rectangle of cells, row 0 at the top as in Tiled.
struct CellRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const CellRect&) const = default;
};

// Covers the marked cells (row by row from the top) with few rectangles: from the first
// uncovered cell, extend right as far as possible, then down while the whole span is marked.
std::vector<CellRect> merge_cells(const std::vector<bool>& marked, int width, int height);

struct WorldRect {
  Vec2 min, max;
  Vec2 centre() const { return (min + max) * 0.5f; }
  Vec2 size() const { return max - min; }
};

// The layer's cells of one kind as merged rectangles in world units, the layer offset included.
std::vector<WorldRect> collision_rects(const Map& map, const TileLayer& layer, CollisionKind kind);

// Warnings for marks the game would misread: a "solid" or "water" tile property that is not a
// bool, a layer "collision" that is neither "solid" nor "water", a tile marked both ways.
Diagnostics check_collision_marks(const Map& map);

}  // namespace engine::tiled
