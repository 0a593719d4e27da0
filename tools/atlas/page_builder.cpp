/*
 * Walks over the whole cell, border included, and maps each offset back to a sprite pixel, one
 * axis at a time.
 */
#include "page_builder.h"

#include <algorithm>

namespace atlas {

namespace {

int source_index(int i, int size, bool wrap) {
  // A C++ remainder can be negative, hence the second step: with size 8, -1 stays -1, then becomes
  // 7, the opposite edge.
  if (wrap) return ((i % size) + size) % size;
  return std::clamp(i, 0, size - 1);
}

}  // namespace

void blit_with_border(Image& page, const Image& sprite, int x, int y, int border, Wrap wrap) {
  for (int dy = -border; dy < sprite.height + border; ++dy) {
    int py = y + dy;
    if (py < 0 || py >= page.height) continue;
    int sy = source_index(dy, sprite.height, wrap.y);
    for (int dx = -border; dx < sprite.width + border; ++dx) {
      int px = x + dx;
      if (px < 0 || px >= page.width) continue;
      page.at(px, py) = sprite.at(source_index(dx, sprite.width, wrap.x), sy);
    }
  }
}

}  // namespace atlas
