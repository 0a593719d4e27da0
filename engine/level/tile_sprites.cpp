/*
 * Turns a map's tilesets into one flat table of sprite names indexed by gid. map_tile_sprites asks
 * tile_sprite_name about each listed tile, which prefers the tile's own property and falls back on
 * its image path. A lookup then needs only a bounds check.
 */
#include "engine/level/tile_sprites.h"

namespace engine {

const std::string& TileSprites::sprite(std::uint32_t gid) const {
  static const std::string none;
  return gid < by_gid.size() ? by_gid[gid] : none;
}

std::string sprite_name_from_image(const std::string& image) {
  constexpr std::string_view kFolder = "/sprites/";
  std::string path = image;
  for (char& c : path)
    if (c == '\\') c = '/';
  auto at = path.rfind(kFolder);
  std::size_t start;
  // "sprites/a.png" has no leading slash, so the start is 9 - 1 = 8, just past the folder.
  if (at != std::string::npos) start = at + kFolder.size();
  else if (path.rfind("sprites/", 0) == 0) start = kFolder.size() - 1;
  else return "";
  std::string rest = path.substr(start);
  auto dot = rest.rfind('.');
  // A dot with a slash after it belongs to a folder, so "v1.2/grass" keeps its full name.
  if (dot != std::string::npos && rest.find('/', dot) == std::string::npos) rest.resize(dot);
  return rest.empty() ? "" : "Sprites/" + rest;
}

std::string tile_sprite_name(const tiled::Tileset& tileset, int local_id) {
  const tiled::Tile* tile = tileset.tile(local_id);
  if (!tile) return "";
  if (const std::string* named = tile->properties.get<std::string>("sprite")) return *named;
  return tile->image.empty() ? "" : sprite_name_from_image(tile->image);
}

std::shared_ptr<const TileSprites> map_tile_sprites(const tiled::Map& map) {
  auto sprites = std::make_shared<TileSprites>();
  for (const tiled::Tileset& tileset : map.tilesets) {
    // One past the tileset's last gid: first_gid 1 with 4 gids gives 5.
    std::uint32_t end = tileset.first_gid + tileset.gid_count();
    if (sprites->by_gid.size() < end) sprites->by_gid.resize(end);
    for (const tiled::Tile& tile : tileset.tiles)
      sprites->by_gid[tileset.first_gid + std::uint32_t(tile.id)] = tile_sprite_name(tileset, tile.id);
  }
  return sprites;
}

}  // namespace engine
