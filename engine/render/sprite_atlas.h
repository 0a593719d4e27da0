#pragma once
// The sprite index the atlas tool writes (sprites.json beside its page pictures): for every
// sprite resource path ("Sprites/Tank/Player_1/hull") its page, pixel rectangle, pivot and
// size in world units. Sizes are known without a window, so game geometry can use them
// headless.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

class TextureRegistry;

struct SpriteInfo {
  std::string path;
  TextureHandle texture;  // the page
  RectF uv;               // on the page, 0..1, top-left corner first
  Vec2 size;              // world units
  Vec2 pivot{0.5f, 0.5f}; // fraction of the size from the left and bottom edges
  bool wrap_x = false, wrap_y = false;  // the page continues the picture across the edge
  int pixel_width = 0, pixel_height = 0;  // on the page
  // Borders in pixels an interface picture keeps unscaled when stretched (left, top, right,
  // bottom); all 0 when the file sets none.
  int slice[4] = {0, 0, 0, 0};
};

class SpriteAtlas {
 public:
  // Adds the sprites of one index file (later files win on equal paths) and registers its
  // pages. Every fault is logged naming the file and the entry; good entries still load.
  // False when the file itself cannot be read.
  bool load(const std::string& index_file, TextureRegistry& textures);

  // Null for an unknown path (logged once per path).
  const SpriteInfo* find(std::string_view path) const;
  // Numbered sprites ("Sprites/Effects/explosion_00", "_01", ...) by their base path.
  const std::vector<std::string>* sequence(std::string_view base) const;

  // Every sprite path, sorted (tools and benchmarks).
  std::vector<std::string> paths() const;
  bool empty() const { return sprites_.empty(); }
  std::size_t size() const { return sprites_.size(); }
  // Bumped by every load, so cached lookups know to look again.
  uint32_t version() const { return version_; }
  const std::vector<std::string>& files() const { return files_; }

 private:
  std::map<std::string, SpriteInfo, std::less<>> sprites_;
  std::map<std::string, std::vector<std::string>, std::less<>> sequences_;
  std::vector<std::string> files_;
  uint32_t version_ = 0;
};

}  // namespace engine
