#pragma once
// Turns a loaded Tiled map into objects of a scene:
//   "TileMap" (a root at the map's top-left corner, carrying TileMap)
//     one object per tile layer (TileLayerData, for drawing)
//     "Collision": static boxes for solid ("Default") and water ("Water") tiles
//   "Level" (found or made; gets MapProperties with the map's own properties)
//     the containers the object layers name, holding the objects built from templates
// Nothing here knows what the templates are; see map_objects.h and level_containers.h.
#include "engine/assets/tiled/diagnostic.h"
#include "engine/assets/tiled/map.h"

namespace engine {

class Object;
class Scene;

inline constexpr std::string_view kTileMapObjectName = "TileMap";

struct MapBindOptions {
  // Build everything inactive without running any hook: for checking a map, not playing it.
  bool build_inactive = false;
};

struct MapBindResult {
  Object* map_root = nullptr;
  Object* level = nullptr;
  int objects_built = 0;
  // What the map asks for that cannot be built, naming the map file and the place in it.
  tiled::Diagnostics diagnostics;

  int error_count() const;
};

// Templates are loaded through the scene's runtime's assets.
MapBindResult bind_map(const tiled::Map& map, Scene& scene, const MapBindOptions& options = {});

}  // namespace engine
