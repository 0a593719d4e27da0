/*
 * Measures the tile map on the same object once, at creation: later moves or rescaling are not
 * followed, and without a TileMap the fields stay as they were.
 */
#include "game/level/tiled_map_states.h"

#include "engine/core/object.h"

void TiledMapStates::on_create() {
  engine::TileMap* map = object().get_component<engine::TileMap>();
  if (!map) return;
  m_tiled_map = map->weak_self<engine::TileMap>();
  engine::Vec2 scale = object().lossy_scale();
  engine::Vec2 pixels = map->size_in_pixels();
  engine::Vec2 export_scale = map->export_scale();
  m_heigth_map = scale.y * pixels.y * export_scale.y;
  m_width_map = scale.x * pixels.x * export_scale.x;
  m_position_map = object().position();
}
