#pragma once
// The tile layers of a map in the scene, below the map's object: one object per layer holding
// its cells for drawing (groups become parent objects: "decor/water" is "decor" then "water"),
// and "Collision" holding one static box per merged rectangle of solid tiles (physics layer
// "Default") or water tiles ("Water").
#include <memory>

#include "engine/level/tile_sprites.h"
#include "engine/assets/tiled/map.h"

namespace engine {

class Object;

inline constexpr std::string_view kCollisionObjectName = "Collision";

void build_tile_layers(const tiled::Map& map, Object& map_root, const std::shared_ptr<const TileSprites>& sprites);
// Returns the "Collision" object.
Object* build_collision(const tiled::Map& map, Object& map_root);

}  // namespace engine
