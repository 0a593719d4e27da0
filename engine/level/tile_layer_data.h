#pragma once
// The cells of one tile layer, kept for drawing. Its object sits at the layer's top-left corner
// in the world; cell (0, 0) is the top-left cell and rows run downwards, as in the editor.
#include <memory>
#include <string>
#include <vector>

#include "engine/level/tile_sprites.h"
#include "engine/assets/tiled/map.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class TileLayerData : public Component {
  TREADFIRE_COMPONENT(TileLayerData)
 public:
  std::string layer_name;  // as in the editor, groups joined with "/"
  int order = 0;           // the layer's place among the map's layers: lower ones draw first
  int width = 0, height = 0;  // cells
  Vec2 cell_size{1, 1};       // world units
  bool visible = true;        // a hidden layer still collides, it is only not drawn
  float opacity = 1;
  std::vector<tiled::Cell> cells;  // row by row from the top; gid 0 is empty
  std::shared_ptr<const TileSprites> sprites;  // shared by all layers of the map

  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  // An empty cell outside the layer.
  const tiled::Cell& at(int x, int y) const;
  // The sprite resource path of a cell, "" for an empty cell or a tile without a sprite.
  const std::string& sprite_at(int x, int y) const;
  // The world position of a cell's centre.
  Vec2 cell_centre(int x, int y) const;
};

}  // namespace engine
