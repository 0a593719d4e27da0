#pragma once
// Reads a map's layers: tile layers, object layers and the groups holding them. Internal.
#include "engine/assets/tiled/json_fields.h"
#include "engine/assets/tiled/map.h"
#include "engine/assets/tiled/read_tilesets.h"

namespace engine::tiled::detail {

struct LayerContext {
  Reporter& report;
  const TilesetList& tilesets;
  Map& map;  // its size and tilesets already set; layers are added to it
  int next_index = 0;
};

// A layer that cannot be read is reported and left out; a tile layer's cells that name no
// tileset are reported and emptied.
void read_layers(const Json& list, LayerContext& context);

}  // namespace engine::tiled::detail
