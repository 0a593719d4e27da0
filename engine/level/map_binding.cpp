/*
 * Builds a map into the scene in a fixed order: the level root and its properties, then the tile
 * root with drawing and collision, and last the placed objects. Problems are appended to the
 * result's diagnostics through one report, so binding carries on past a bad object and the caller
 * judges the outcome by the error count. The level root is reused when the scene has one, while
 * the tile root is created anew on each call.
 */
#include "engine/level/map_binding.h"

#include <set>

#include "engine/assets/assets.h"
#include "engine/level/bind_report.h"
#include "engine/level/level_containers.h"
#include "engine/level/map_layers.h"
#include "engine/level/map_objects.h"
#include "engine/level/map_properties.h"
#include "engine/level/tile_map.h"
#include "engine/assets/tiled/world_space.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"

namespace engine {
namespace {

using tiled::detail::in_quotes;

// A tile that is drawn but names no sprite shows as nothing; say so once per tile.
void report_tiles_without_sprite(const tiled::Map& map, const TileSprites& sprites, BindReport& report) {
  std::set<std::uint32_t> reported;
  for (const tiled::TileLayer& layer : map.tile_layers)
    for (const tiled::Cell& cell : layer.cells) {
      // The insert comes last on purpose: only gids without a sprite enter the set, and a refused
      // insert means an earlier cell or layer has already reported this tile.
      if (cell.empty() || !sprites.sprite(cell.gid).empty() || !reported.insert(cell.gid).second) continue;
      const tiled::Tileset* tileset = map.tileset_for(cell.gid);
      if (!tileset) continue;  // the reader has reported it
      // The message gives the tile's number within its tileset: with first_gid 101, gid 105 is
      // reported as tile 4.
      report.warning("layer " + in_quotes(layer.name),
                     "tile " + std::to_string(cell.gid - tileset->first_gid) + " of tileset " + in_quotes(tileset->name) +
                         " has no sprite; give it a string property \"sprite\" or an image under assets_src/sprites");
    }
}

}  // namespace

int MapBindResult::error_count() const {
  int n = 0;
  for (const tiled::Diagnostic& d : diagnostics) n += d.severity == tiled::Severity::Error;
  return n;
}

MapBindResult bind_map(const tiled::Map& map, Scene& scene, const MapBindOptions& options) {
  MapBindResult result;
  // The report keeps a pointer to this list, so the result must stay in place while the report is
  // in use.
  BindReport report(map.path, result.diagnostics);

  result.level = level_object(scene, options.build_inactive);
  auto* properties = result.level->get_component<MapProperties>();
  // A level object that already carries the component has its values replaced below, so binding
  // again does not stack a second one.
  if (!properties) properties = result.level->add_component<MapProperties>();
  properties->file = map.path;
  properties->properties = map.properties;

  Object* root = scene.create_object(std::string(kTileMapObjectName));
  root->set_active(false);  // built whole, then its colliders go live together
  root->set_position(tiled::WorldSpace(map).map_top_left());
  auto* tile_map = root->add_component<TileMap>();
  tile_map->file = map.path;
  tile_map->width = map.width;
  tile_map->height = map.height;
  tile_map->tile_width = map.tile_width;
  tile_map->tile_height = map.tile_height;
  std::shared_ptr<const TileSprites> sprites = map_tile_sprites(map);
  build_tile_layers(map, *root, sprites);
  build_collision(map, *root);
  report_tiles_without_sprite(map, *sprites, report);
  if (!options.build_inactive) root->set_active(true);
  result.map_root = root;

  result.objects_built = build_map_objects(map, scene, scene.runtime().assets(), options.build_inactive, report);
  return result;
}

}  // namespace engine
