#pragma once
// Reads the settings of a sprite from the root <svg> element of its file:
//   width="80" height="80"      whole pixels; the sprite's size in the atlas
//   viewBox="0 0 80 80"         its width and height must equal width and height
//   data-pivot="0.5 0.25"       optional; fractions from the left and bottom edges
//   data-wrap="y"               optional; none, x, y or xy
//   data-slice="24 24 24 24"    optional; borders kept unscaled when stretched (l t r b)
#include <string>
#include <string_view>

#include "sprite_meta.h"

namespace atlas {

struct HeaderResult {
  SpriteMeta meta;
  std::string error;  // empty when the header is good; otherwise "line N: what is wrong"
};

HeaderResult read_svg_header(std::string_view text);

}  // namespace atlas
