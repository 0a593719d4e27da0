#pragma once
#include "image.h"
#include "sprite_meta.h"

namespace atlas {

// Copies a sprite onto a page with its top-left pixel at (x, y) and fills a border of
// `border` pixels around it from its edges (clamped, or continued from the opposite edge
// where the sprite wraps), so that filtering at the edge never reads a neighbour.
void blit_with_border(Image& page, const Image& sprite, int x, int y, int border, Wrap wrap);

}  // namespace atlas
