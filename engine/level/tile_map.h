#pragma once
// The imported map on its scene object ("TileMap", placed at the map's top-left corner): what
// the game needs to know of the map as a whole.
#include <string>

#include "engine/assets/fields.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class TileMap : public Component {
  TREADFIRE_COMPONENT(TileMap)
 public:
  std::string file;                  // the .tmj it came from
  int width = 0, height = 0;         // tiles
  int tile_width = 0, tile_height = 0;  // pixels

  Vec2 size_in_pixels() const { return {float(width * tile_width), float(height * tile_height)}; }
  // World units per pixel on each axis (a tile is one unit); zero for an empty map.
  Vec2 export_scale() const {
    return {tile_width > 0 ? 1.0f / tile_width : 0.0f, tile_height > 0 ? 1.0f / tile_height : 0.0f};
  }

  static void fields(Fields<TileMap>& f) {
    f.add("file", &TileMap::file)
        .add("width", &TileMap::width)
        .add("height", &TileMap::height)
        .add("tile_width", &TileMap::tile_width)
        .add("tile_height", &TileMap::tile_height);
  }
};

}  // namespace engine
