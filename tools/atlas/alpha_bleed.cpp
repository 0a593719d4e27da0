/*
 * Grows colour outwards from the pixels with non-zero alpha in rings one pixel wide, each pass
 * averaging over the pixels that were visible or filled before it began.
 */
#include "alpha_bleed.h"

#include <vector>

namespace atlas {

void bleed_colour_into_transparency(Image& image, int passes) {
  const int w = image.width, h = image.height;
  std::vector<char> known(image.pixels.size());
  for (std::size_t i = 0; i < known.size(); ++i) known[i] = image.pixels[i].a > 0;

  for (int pass = 0; pass < passes; ++pass) {
    std::vector<std::size_t> filled;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        std::size_t i = static_cast<std::size_t>(y) * w + x;
        if (known[i]) continue;
        // The sums run over known neighbours only: reds of 200 and 101 give n = 2 and, by integer
        // division, 150.
        int r = 0, g = 0, b = 0, n = 0;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
            std::size_t j = static_cast<std::size_t>(ny) * w + nx;
            if (!known[j]) continue;
            r += image.pixels[j].r, g += image.pixels[j].g, b += image.pixels[j].b, ++n;
          }
        }
        if (n == 0) continue;
        image.pixels[i] = {static_cast<std::uint8_t>(r / n), static_cast<std::uint8_t>(g / n),
                           static_cast<std::uint8_t>(b / n), 0};
        // Marking waits until the pass ends. A pixel marked at once would feed its right-hand
        // neighbour in the same scan, and colour would run along the row.
        filled.push_back(i);
      }
    }
    if (filled.empty()) break;
    for (std::size_t i : filled) known[i] = 1;
  }
}

}  // namespace atlas
