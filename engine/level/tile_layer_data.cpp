/*
 * Answers lookups by column and row on a layer's cells, returning a reference to a shared empty
 * value when there is nothing to give.
 */
#include "engine/level/tile_layer_data.h"

#include "engine/core/object.h"

namespace engine {

const tiled::Cell& TileLayerData::at(int x, int y) const {
  static const tiled::Cell empty;
  // The size test keeps the index below in range when the cells do not match width and height.
  if (!contains(x, y) || cells.size() != std::size_t(width) * height) return empty;
  // With width 10, cell (3, 2) is at index 23.
  return cells[std::size_t(y) * width + x];
}

const std::string& TileLayerData::sprite_at(int x, int y) const {
  static const std::string none;
  const tiled::Cell& cell = at(x, y);
  return cell.empty() || !sprites ? none : sprites->sprite(cell.gid);
}

Vec2 TileLayerData::cell_centre(int x, int y) const {
  Vec2 top_left = object().position().xy();
  // Rows run down while world y runs up, so y is subtracted: from a corner at (0, 0) with unit
  // cells, cell (2, 1) has its centre at (2.5, -1.5).
  return {top_left.x + (float(x) + 0.5f) * cell_size.x, top_left.y - (float(y) + 0.5f) * cell_size.y};
}

}  // namespace engine
