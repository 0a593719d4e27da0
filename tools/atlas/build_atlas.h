#pragma once
// The whole run: read and draw every sprite, pack them, write the pages and the index.
#include <filesystem>
#include <string>

namespace atlas {

struct AtlasOptions {
  std::filesystem::path source;   // the sprite folder
  std::filesystem::path output;   // gets sprites.json and sprites_<n>.png
  std::string rsvg_convert = "rsvg-convert";
  int pixels_per_unit = 80;       // see docs/art-direction.md
  int max_page_side = 2048;
  int border = 2;                 // extruded pixels around each sprite
  int jobs = 0;                   // rasterizing processes at once; 0 picks from the machine
};

// Reports every bad file on stderr. Returns false, writing nothing, if any file is bad.
bool build_atlas(const AtlasOptions& options);

}  // namespace atlas
