/*
 * Tracks the free space of a page as a skyline, with rows counted downwards from the top. pack
 * sorts the items once, then tries growing sizes for each page, each with an empty skyline, and
 * takes the first that holds all remaining items, or else the largest. Items left over go on to
 * the next page, until none remain.
 */
#include "packer.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace atlas {

namespace {

// The segments run from left to right without gaps or overlaps, and their widths add up to the
// page width. Each y is the first free row below what was placed there; holes above it are not
// used again.
class Skyline {
 public:
  Skyline(int width, int height) : width_(width), height_(height) { segments_.push_back({0, 0, width}); }

  // Finds the spot whose top edge after placing is lowest (then leftmost) and takes it.
  bool insert(int w, int h, int& out_x, int& out_y) {
    int best_bottom = std::numeric_limits<int>::max(), best_x = 0, best_y = 0;
    std::size_t best_index = segments_.size();
    for (std::size_t i = 0; i < segments_.size(); ++i) {
      int y = 0;
      if (!fits(i, w, h, y)) continue;
      if (y + h < best_bottom || (y + h == best_bottom && segments_[i].x < best_x)) {
        best_bottom = y + h, best_x = segments_[i].x, best_y = y, best_index = i;
      }
    }
    if (best_index == segments_.size()) return false;
    add(best_index, best_x, best_y, w, h);
    out_x = best_x, out_y = best_y;
    return true;
  }

 private:
  struct Segment {
    int x, y, width;
  };

  // Whether a w x h rectangle fits with its left edge at segment i; y is where it rests.
  bool fits(std::size_t i, int w, int h, int& y) const {
    int x = segments_[i].x;
    if (x + w > width_) return false;
    y = 0;
    int left = w;
    for (std::size_t j = i; left > 0; ++j) {
      if (j == segments_.size()) return false;
      // A rectangle across several segments rests on the largest y: over segments at 10 and 30 it
      // starts at row 30, and the 20 free rows over the first are lost.
      y = std::max(y, segments_[j].y);
      if (y + h > height_) return false;
      left -= segments_[j].width;
    }
    return true;
  }

  // Puts the new segment before the one it starts on, then cuts away the width it covers. On an
  // empty page 64 wide, a 20 x 10 rectangle turns {0, 0, 64} into {0, 10, 20} and {20, 0, 44}.
  void add(std::size_t index, int x, int y, int w, int h) {
    segments_.insert(segments_.begin() + static_cast<std::ptrdiff_t>(index), {x, y + h, w});
    // Trim or remove the segments now under the new one.
    for (std::size_t i = index + 1; i < segments_.size();) {
      Segment& s = segments_[i];
      int covered_to = x + w;
      if (s.x >= covered_to) break;
      int shrink = covered_to - s.x;
      if (shrink >= s.width) {
        segments_.erase(segments_.begin() + static_cast<std::ptrdiff_t>(i));
        // The erase has moved the next segment to index i, so i must not advance.
        continue;
      }
      s.x += shrink;
      s.width -= shrink;
      break;
    }
    // Merge neighbours of equal height.
    for (std::size_t i = 0; i + 1 < segments_.size();) {
      if (segments_[i].y == segments_[i + 1].y) {
        // Here i stays, so that a run of three equal segments ends up as one.
        segments_[i].width += segments_[i + 1].width;
        segments_.erase(segments_.begin() + static_cast<std::ptrdiff_t>(i) + 1);
      } else {
        ++i;
      }
    }
  }

  int width_, height_;
  std::vector<Segment> segments_;
};

// Packs the listed items (in order) onto one page; returns the indices it could place.
std::vector<std::size_t> fill_page(const std::vector<PackItem>& items,
                                   const std::vector<std::size_t>& order, PageSize size,
                                   std::vector<Placement>& placements, int page) {
  Skyline skyline(size.width, size.height);
  std::vector<std::size_t> placed;
  // An item that does not fit is passed over, and a smaller one later in the order may still find
  // room.
  for (std::size_t i : order) {
    int x = 0, y = 0;
    if (skyline.insert(items[i].width, items[i].height, x, y)) {
      placements[i] = {page, x, y};
      placed.push_back(i);
    }
  }
  return placed;
}

// Sizes grow from square to double width to the next square: 256 gives 64x64, 128x64, 128x128,
// 256x128 and 256x256. max_side closes the list even if it is no power of two, so 100 gives 64x64
// and 100x100.
std::vector<PageSize> candidate_sizes(int max_side) {
  std::vector<PageSize> sizes;
  for (int side = 64; side < max_side; side *= 2) {
    sizes.push_back({side, side});
    if (side * 2 <= max_side) sizes.push_back({side * 2, side});
  }
  sizes.push_back({max_side, max_side});
  return sizes;
}

}  // namespace

PackResult pack(const std::vector<PackItem>& items, int max_side) {
  PackResult result;
  result.placements.resize(items.size());

  // Tall items first, then wide ones; ties keep the caller's order, so runs are repeatable.
  std::vector<std::size_t> remaining(items.size());
  std::iota(remaining.begin(), remaining.end(), std::size_t{0});
  std::stable_sort(remaining.begin(), remaining.end(), [&](std::size_t a, std::size_t b) {
    if (items[a].height != items[b].height) return items[a].height > items[b].height;
    return items[a].width > items[b].width;
  });
  // Items too large for any page leave the list here, and their placement keeps its page of -1.
  remaining.erase(std::remove_if(remaining.begin(), remaining.end(),
                                 [&](std::size_t i) {
                                   return items[i].width > max_side || items[i].height > max_side;
                                 }),
                  remaining.end());

  while (!remaining.empty()) {
    int page = static_cast<int>(result.pages.size());
    std::vector<std::size_t> placed;
    PageSize chosen{};
    for (PageSize size : candidate_sizes(max_side)) {
      // Each try overwrites placements. One left from a smaller size may be stale, but an item not
      // placed in the last try stays in remaining and gets a new placement on a later page.
      placed = fill_page(items, remaining, size, result.placements, page);
      chosen = size;
      if (placed.size() == remaining.size()) break;
    }
    if (placed.empty()) break;  // cannot happen for items within max_side
    result.pages.push_back(chosen);
    std::vector<char> is_placed(items.size());
    for (std::size_t i : placed) is_placed[i] = 1;
    remaining.erase(std::remove_if(remaining.begin(), remaining.end(),
                                   [&](std::size_t i) { return is_placed[i] != 0; }),
                    remaining.end());
  }
  return result;
}

}  // namespace atlas
