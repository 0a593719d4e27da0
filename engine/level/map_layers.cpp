/*
 * Turns a map's tile layers into scene objects under the map's root. One pass makes an object per
 * layer, fills its cell data and then derives the grid renderer from that data; a separate pass
 * makes collision boxes straight from the map. Visibility is tested only where the renderer is
 * added, so a hidden layer keeps its cell data and its boxes.
 */
#include "engine/level/map_layers.h"

#include <string>

#include "engine/level/tile_layer_data.h"
#include "engine/assets/tiled/collision.h"
#include "engine/assets/tiled/world_space.h"
#include "engine/core/layers.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "engine/render/tile_grid_renderer.h"

namespace engine {
namespace {

// The object for a layer path, making the group objects on the way.
Object* layer_object(Object& map_root, std::string_view path) {
  Object* at = &map_root;
  while (true) {
    auto slash = path.find('/');
    std::string name(path.substr(0, slash));
    // Only the group parts are looked up; the last part is created every time, so two layers with
    // the same name get an object each. For "decor/water", an existing "decor" is reused and
    // "water" is new.
    Object* next = slash == std::string_view::npos ? nullptr : at->find(name);
    at = next ? next : map_root.scene().create_object(name, at);
    if (slash == std::string_view::npos) return at;
    path.remove_prefix(slash + 1);
  }
}

// Cells name their sprite by gid: the palette is the map's gid table.
void add_tile_drawing(Object& o, const TileLayerData& data) {
  if (!data.visible || !data.sprites) return;
  std::vector<uint16_t> cells(data.cells.size());
  std::vector<uint8_t> flips(data.cells.size());
  for (std::size_t i = 0; i < data.cells.size(); ++i) {
    const tiled::Cell& c = data.cells[i];
    // The grid stores 16-bit cells, so a gid of 65535 or more does not fit the range used here and
    // is written as 0, the empty cell.
    cells[i] = c.gid < 0xFFFF ? uint16_t(c.gid) : 0;
    flips[i] = uint8_t((c.flipped(tiled::kFlipHorizontal) ? TileGridRenderer::kFlipX : 0) |
                       (c.flipped(tiled::kFlipVertical) ? TileGridRenderer::kFlipY : 0));
  }
  std::vector<std::string> palette;
  // Entry 0 of the gid table is left out, so palette[0] is the sprite of gid 1 while the cells go
  // on holding gids, with 0 for no tile. The size test also keeps begin() + 1 valid when the table
  // is empty.
  if (data.sprites->by_gid.size() > 1) palette.assign(data.sprites->by_gid.begin() + 1, data.sprites->by_gid.end());
  auto* grid = o.add_component<TileGridRenderer>();
  grid->set_sorting_layer("Ground");
  grid->set_order_in_layer(data.order);
  grid->m_opacity = data.opacity;
  grid->m_extend_edges = true;
  grid->set_grid(data.width, data.height, data.cell_size, std::move(palette), std::move(cells), std::move(flips));
}

}  // namespace

void build_tile_layers(const tiled::Map& map, Object& map_root, const std::shared_ptr<const TileSprites>& sprites) {
  for (const tiled::TileLayer& layer : map.tile_layers) {
    Object* o = layer_object(map_root, layer.name);
    o->set_position(tiled::WorldSpace(map, layer).point({0, 0}));
    auto* data = o->add_component<TileLayerData>();
    data->layer_name = layer.name;
    data->order = layer.index;
    data->width = layer.width;
    data->height = layer.height;
    // One tile's pixel size converted to world units; it comes from the map and not the layer, so
    // it is the same for each layer.
    data->cell_size = tiled::WorldSpace(map).size(Vec2{float(map.tile_width), float(map.tile_height)});
    data->visible = layer.visible;
    data->opacity = layer.opacity;
    // A copy, so the component does not depend on the map staying loaded.
    data->cells = layer.cells;
    data->sprites = sprites;
    add_tile_drawing(*o, *data);
  }
}

Object* build_collision(const tiled::Map& map, Object& map_root) {
  Object* group = map_root.scene().create_object(std::string(kCollisionObjectName), &map_root);
  for (tiled::CollisionKind kind : {tiled::CollisionKind::Solid, tiled::CollisionKind::Water}) {
    int layer_index_of_kind = layer_index(tiled::physics_layer_name(kind));
    const char* name = kind == tiled::CollisionKind::Solid ? "Solid" : "Water";
    // Rectangles are worked out for one layer and one kind at a time, so solid tiles at the same
    // spot on two layers can give overlapping boxes.
    for (const tiled::TileLayer& layer : map.tile_layers) {
      for (const tiled::WorldRect& rect : tiled::collision_rects(map, layer, kind)) {
        Object* box = map_root.scene().create_object(name, group);
        // A negative index is replaced by layer 0 before it reaches the object.
        box->set_layer(layer_index_of_kind < 0 ? 0 : layer_index_of_kind);
        box->set_position(rect.centre());
        box->add_component<BoxCollider>()->set_size(rect.size());
      }
    }
  }
  return group;
}

}  // namespace engine
