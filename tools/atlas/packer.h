#pragma once
// Places rectangles on atlas pages (skyline, bottom-left rule), filling as few pages as it can.
#include <vector>

namespace atlas {

struct PackItem {
  int width = 0;   // the cell: the sprite plus its border on each side
  int height = 0;
};

struct Placement {
  int page = -1;
  int x = 0, y = 0;  // top-left corner of the cell on its page
};

struct PageSize {
  int width = 0, height = 0;
};

struct PackResult {
  std::vector<Placement> placements;  // one per item, in the items' order
  std::vector<PageSize> pages;
};

// Items larger than max_side on either side cannot be placed; the caller checks first.
// Each page gets the smallest power-of-two size (up to max_side) that holds what it takes.
PackResult pack(const std::vector<PackItem>& items, int max_side);

}  // namespace atlas
