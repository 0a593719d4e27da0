#pragma once
// What the atlas needs to know about one sprite before it is drawn.
#include <string>

namespace atlas {

// How the pixels just outside a sprite are filled. Clamp repeats the edge; wrap continues
// with the opposite edge, for textures that tile or scroll (ground, water, track strips).
struct Wrap {
  bool x = false;
  bool y = false;
};

std::string wrap_name(Wrap wrap);  // "none", "x", "y" or "xy"

struct SpriteMeta {
  int width = 0;    // pixels, from the root element's width
  int height = 0;   // pixels, from the root element's height
  // Fraction of the sprite from its left and bottom edges (world y points up).
  double pivot_x = 0.5;
  double pivot_y = 0.5;
  Wrap wrap;
  // Interface pictures that stretch keep these borders unscaled (left, top, right, bottom
  // in pixels); all zero when the sprite does not stretch.
  int slice[4] = {0, 0, 0, 0};
  bool has_slice() const { return slice[0] || slice[1] || slice[2] || slice[3]; }
};

}  // namespace atlas
