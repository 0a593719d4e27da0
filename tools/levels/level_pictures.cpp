// treadfire_level_pictures <output folder> <map.tmj>...
// Draws each level map as a small picture (SVG) for the level buttons of the world pages: every
// cell in the colour its top tile names (tile property "picture_color"), enemies as red dots,
// buildings as dark red squares, the player's start in amber. The build packs the pictures into
// their own atlas, so the menus draw "Sprites/LevelPictures/<map name>".
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "engine/assets/tiled/load_map.h"

namespace fs = std::filesystem;
using namespace engine::tiled;

namespace {

constexpr float kMaxWidth = 240, kMaxHeight = 150;  // pixels of the picture

std::string hex(const engine::Color& c) {
  char buf[8];
  auto b = [](float v) { return int(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x", b(c.r), b(c.g), b(c.b));
  return buf;
}

// The colour a cell shows: the top-most layer's tile that names one.
std::string cell_colour(const Map& map, int x, int y) {
  for (auto it = map.tile_layers.rbegin(); it != map.tile_layers.rend(); ++it) {
    if (!it->visible || x >= it->width || y >= it->height) continue;
    const Cell& c = it->at(x, y);
    if (!c.gid) continue;
    if (const Tile* t = map.tile(c.gid))
      if (const engine::Color* col = t->properties.get<engine::Color>("picture_color")) return hex(*col);
  }
  return "#808080";
}

std::string container_of(const ObjectLayer& layer) {
  if (const std::string* c = layer.properties.get<std::string>("container")) return *c;
  return layer.name;
}

bool draw(const std::string& path, const fs::path& out_dir) {
  LoadResult r = load_map(path);
  if (!r.map) {
    std::cerr << r.report();
    return false;
  }
  const Map& map = *r.map;
  float scale = std::min(kMaxWidth / float(map.width), kMaxHeight / float(map.height));
  std::ostringstream svg;
  // The packer wants one drawing unit per pixel: draw in tiles inside a scaled group.
  int w = std::max(1, int(map.width * scale + 0.5f)), h = std::max(1, int(map.height * scale + 0.5f));
  svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << w << "\" height=\"" << h << "\" viewBox=\"0 0 " << w
      << ' ' << h << "\">\n<g transform=\"scale(" << float(w) / float(map.width) << ' ' << float(h) / float(map.height)
      << ")\">\n";
  for (int y = 0; y < map.height; ++y) {
    int x = 0;
    while (x < map.width) {
      std::string colour = cell_colour(map, x, y);
      int run = 1;
      while (x + run < map.width && cell_colour(map, x + run, y) == colour) ++run;
      svg << "<rect x=\"" << x << "\" y=\"" << y << "\" width=\"" << run + 0.06 << "\" height=\"1.06\" fill=\"" << colour
          << "\"/>\n";
      x += run;
    }
  }
  float tw = float(std::max(1, map.tile_width)), th = float(std::max(1, map.tile_height));
  float mark = std::max(0.8f, 3.0f / scale);
  for (const ObjectLayer& layer : map.object_layers) {
    std::string container = container_of(layer);
    for (const Object& o : layer.objects) {
      float cx = (o.x + o.width / 2) / tw, cy = (o.y + o.height / 2) / th;
      if (container == "Enemy" || container == "Level/Enemy")
        svg << "<circle cx=\"" << cx << "\" cy=\"" << cy << "\" r=\"" << mark * 0.6f
            << "\" fill=\"#d8342c\" stroke=\"#5a1410\" stroke-width=\"" << mark * 0.2f << "\"/>\n";
      else if (container == "Building" || container == "Level/Building")
        svg << "<rect x=\"" << cx - mark << "\" y=\"" << cy - mark << "\" width=\"" << 2 * mark << "\" height=\""
            << 2 * mark << "\" fill=\"#8c1c18\" stroke=\"#3a0a08\" stroke-width=\"" << mark * 0.25f << "\"/>\n";
      else if (o.class_name.find("PlayerSpawn_1") != std::string::npos)
        svg << "<circle cx=\"" << cx << "\" cy=\"" << cy << "\" r=\"" << mark * 0.9f
            << "\" fill=\"#e8a838\" stroke=\"#6e4612\" stroke-width=\"" << mark * 0.25f << "\"/>\n";
    }
  }
  svg << "</g>\n</svg>\n";
  fs::path out = out_dir / (fs::path(path).stem().string() + ".svg");
  std::ofstream f(out);
  f << svg.str();
  if (!f) {
    std::cerr << out.string() << ": cannot be written\n";
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: treadfire_level_pictures <output folder> <map.tmj>...\n";
    return 2;
  }
  fs::path out_dir = argv[1];
  std::error_code ec;
  fs::create_directories(out_dir, ec);
  bool ok = true;
  for (int i = 2; i < argc; ++i) ok = draw(argv[i], out_dir) && ok;
  return ok ? 0 : 1;
}
