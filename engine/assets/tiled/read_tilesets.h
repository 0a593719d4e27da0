#pragma once
// Reads a map's tilesets, embedded or in external JSON files. Internal.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/tiled/json_fields.h"
#include "engine/assets/tiled/map.h"

namespace engine::tiled::detail {

struct TilesetList {
  std::vector<Tileset> tilesets;  // those read, sorted by first gid
  std::vector<std::uint32_t> unread_first_gids;  // those that could not be read

  // A gid in a tileset read, or in the range of one that could not be read (already reported,
  // so its tiles raise nothing more). 0, the empty cell, is always accepted.
  bool accepts(std::uint32_t gid) const;
  // The ranges the tilesets cover, to follow "a gid ": "from 1 to 4 (terrain), 5 to 6 (crates)".
  std::string coverage() const;
};

TilesetList read_tilesets(Fields& map_fields, const std::string& map_path);

}  // namespace engine::tiled::detail
