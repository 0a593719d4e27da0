#pragma once
// Writes sprites.json, the index the game reads to find and size every sprite.
#include <filesystem>
#include <string>
#include <vector>

#include "packer.h"
#include "sprite_meta.h"

namespace atlas {

struct IndexedSprite {
  std::string resource_path;
  SpriteMeta meta;
  int page = 0;
  int x = 0, y = 0;  // top-left pixel of the sprite itself (inside its border)
};

struct IndexPage {
  std::string file;  // name of the page picture beside the index
  PageSize size;
};

struct IndexData {
  int pixels_per_unit = 0;
  int border = 0;
  std::vector<IndexPage> pages;
  std::vector<IndexedSprite> sprites;
};

std::string index_json(const IndexData& data);

}  // namespace atlas
