/*
 * Works out what each cell of a tile layer blocks and covers equal cells with world rectangles. A
 * layer's own mark is consulted first, then the tile's class or property; collision_rects turns
 * the answers for one kind into a yes/no grid, merges that grid and converts the result through
 * WorldSpace. A separate check walks the tilesets and layers and warns of marks that are ignored
 * or overridden, using the same test functions so that both agree. The map is only read, and
 * nothing is kept between calls.
 */
#include "engine/assets/tiled/collision.h"

#include <optional>

#include "engine/assets/tiled/place_text.h"
#include "engine/assets/tiled/world_space.h"

namespace engine::tiled {
namespace {

using detail::in_quotes;

constexpr std::string_view kSolid = "solid";
constexpr std::string_view kWater = "water";
constexpr std::string_view kLayerMark = "collision";

bool marked(const Tile& tile, std::string_view mark) {
  return tile.class_name == mark || tile.properties.value_or(mark, false);
}

// Null covers both a missing property and an unknown text, so in either case the cell falls back
// to its tile's mark. The match is exact: "Solid" is not accepted.
std::optional<CollisionKind> layer_mark(const TileLayer& layer) {
  const std::string* mark = layer.properties.get<std::string>(kLayerMark);
  if (!mark) return std::nullopt;
  if (*mark == kSolid) return CollisionKind::Solid;
  if (*mark == kWater) return CollisionKind::Water;
  return std::nullopt;
}

}  // namespace

std::string_view physics_layer_name(CollisionKind kind) {
  switch (kind) {
    case CollisionKind::Solid: return "Default";
    case CollisionKind::Water: return "Water";
    case CollisionKind::None: break;
  }
  // Reached for None, and for a value outside the enumerators.
  return "";
}

// The order of the tests is the tie-break: solid is asked first, so it wins on a tile marked both
// ways.
CollisionKind tile_collision(const Tile& tile) {
  if (marked(tile, kSolid)) return CollisionKind::Solid;
  if (marked(tile, kWater)) return CollisionKind::Water;
  return CollisionKind::None;
}

CollisionKind cell_collision(const Map& map, const TileLayer& layer, const Cell& cell) {
  if (cell.empty()) return CollisionKind::None;
  // Comes before the tile lookup, so on a marked layer a filled cell blocks even when its gid
  // leads to no tile.
  if (auto kind = layer_mark(layer)) return *kind;
  const Tile* tile = map.tile(cell.gid);
  return tile ? tile_collision(*tile) : CollisionKind::None;
}

// With rows 110 and 111 the first rectangle starts at 0,0, grows to width 2, then takes row 1
// because both cells below are marked: {0,0,2,2}. The cell left over at 2,1 becomes {2,1,1,1}. A
// grid smaller than width times height gives no rectangles, which keeps the indexing below in
// bounds.
std::vector<CellRect> merge_cells(const std::vector<bool>& marked, int width, int height) {
  std::vector<CellRect> rects;
  if (width <= 0 || height <= 0 || marked.size() < std::size_t(width) * height) return rects;
  std::vector<bool> covered(marked.size(), false);
  // Covered cells count as taken, so rectangles never overlap.
  auto free_cell = [&](int x, int y) {
    std::size_t i = std::size_t(y) * width + x;
    return marked[i] && !covered[i];
  };
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (!free_cell(x, y)) continue;
      int w = 1;
      while (x + w < width && free_cell(x + w, y)) ++w;
      int h = 1;
      // A row is added only when its whole span is free; the first gap ends both loops and leaves
      // h at the last full row.
      for (bool whole = true; whole && y + h < height;) {
        for (int i = 0; i < w && whole; ++i) whole = free_cell(x + i, y + h);
        if (whole) ++h;
      }
      for (int row = y; row < y + h; ++row)
        for (int col = x; col < x + w; ++col) covered[std::size_t(row) * width + col] = true;
      rects.push_back({x, y, w, h});
    }
  }
  return rects;
}

std::vector<WorldRect> collision_rects(const Map& map, const TileLayer& layer,
                                       CollisionKind kind) {
  std::vector<WorldRect> world;
  // A layer whose cell count does not match its size yields nothing, since cells could not be
  // assigned to rows.
  if (kind == CollisionKind::None || layer.cells.size() != std::size_t(layer.width) * layer.height)
    return world;
  std::vector<bool> marked(layer.cells.size());
  for (std::size_t i = 0; i < layer.cells.size(); ++i)
    marked[i] = cell_collision(map, layer, layer.cells[i]) == kind;
  WorldSpace space(map, layer);
  for (const CellRect& r : merge_cells(marked, layer.width, layer.height)) {
    // Tiled's top-left corner of the rectangle becomes its world min x and max y.
    // In float: cells times tile size can pass int range on a huge map.
    Vec2 top_left = space.point({float(r.x) * float(map.tile_width), float(r.y) * float(map.tile_height)});
    // The integer sums cannot overflow: merge_cells keeps each rectangle within the layer's width
    // and height.
    Vec2 bottom_right = space.point({float(r.x + r.width) * float(map.tile_width),
                                     float(r.y + r.height) * float(map.tile_height)});
    world.push_back({{top_left.x, bottom_right.y}, {bottom_right.x, top_left.y}});
  }
  return world;
}

Diagnostics check_collision_marks(const Map& map) {
  Diagnostics out;
  auto warn = [&](const std::string& file, std::string place, std::string message) {
    out.push_back({Severity::Warning, file, std::move(place), std::move(message)});
  };
  for (const Tileset& tileset : map.tilesets) {
    // A tileset without a source of its own is reported against the map's file.
    const std::string& file = tileset.source.empty() ? map.path : tileset.source;
    for (const Tile& tile : tileset.tiles) {
      std::string place = "tileset " + in_quotes(tileset.name) + ", tile " + std::to_string(tile.id);
      for (std::string_view mark : {kSolid, kWater}) {
        const Property* p = tile.properties.find(mark);
        if (p && p->type() != PropertyType::Bool)
          warn(file, place + ", property " + in_quotes(mark),
               "expected a bool, found a " + std::string(to_string(p->type())) +
                   "; the tile is not marked " + std::string(mark));
      }
      if (marked(tile, kSolid) && marked(tile, kWater))
        warn(file, place, "marked both solid and water; it counts as solid");
    }
  }
  for (const TileLayer& layer : map.tile_layers) {
    const Property* p = layer.properties.find(kLayerMark);
    // Reusing layer_mark makes the warning appear exactly when the property is present but has no
    // effect on the cells.
    if (p && !layer_mark(layer))
      warn(map.path, "layer " + in_quotes(layer.name) + ", property " + in_quotes(kLayerMark),
           "expected the string \"solid\" or \"water\"; the layer's tiles keep their own marks");
  }
  return out;
}

}  // namespace engine::tiled
