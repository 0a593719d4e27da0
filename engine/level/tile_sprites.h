#pragma once
// Which sprite draws each tile of a map, by gid. A tileset tile names its sprite with a string
// property "sprite" ("Sprites/Ground/grass_00"); without one, a tile whose image lies in a
// folder named "sprites" takes the path below it ("../../assets_src/sprites/Ground/grass_00.svg"
// gives "Sprites/Ground/grass_00"), so a tileset made from the game's sprite sources needs no
// properties at all.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/tiled/map.h"

namespace engine {

struct TileSprites {
  std::vector<std::string> by_gid;  // "" where a gid has no sprite

  const std::string& sprite(std::uint32_t gid) const;
};

// The sprite of one tile of a tileset, or "".
std::string tile_sprite_name(const tiled::Tileset& tileset, int local_id);
// The sprite resource path for an image file under a "sprites" folder, or "".
std::string sprite_name_from_image(const std::string& image);

std::shared_ptr<const TileSprites> map_tile_sprites(const tiled::Map& map);

}  // namespace engine
