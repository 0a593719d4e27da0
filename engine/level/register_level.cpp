/*
 * Adds four component types to the global registry; it has to run before anything looks them up
 * there by name.
 */
#include "engine/level/register_level.h"

#include "engine/assets/component_registry.h"
#include "engine/level/map_properties.h"
#include "engine/level/path_points.h"
#include "engine/level/tile_layer_data.h"
#include "engine/level/tile_map.h"

namespace engine {

void register_level_components() {
  auto& registry = ComponentRegistry::global();
  registry.add<TileMap>();
  registry.add<TileLayerData>();
  registry.add<PathPoints>();
  registry.add<MapProperties>();
}

}  // namespace engine
