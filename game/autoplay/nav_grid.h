#pragma once
// The level as the automated player drives it: one cell per tile, marked blocked where a wall,
// water or a standing obstacle sits, and routes between cells over the free ones.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace autoplay {

struct Cell {
  int x = 0, y = 0;  // column from the left, row from the bottom
  bool operator==(const Cell& o) const { return x == o.x && y == o.y; }
  bool operator!=(const Cell& o) const { return !(*this == o); }
};

class NavGrid {
 public:
  void reset(int width, int height, engine::Vec2 origin);
  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ <= 0 || height_ <= 0; }

  bool inside(Cell c) const { return c.x >= 0 && c.y >= 0 && c.x < width_ && c.y < height_; }
  bool blocked(Cell c) const { return !inside(c) || blocked_[index(c)] != 0; }
  void set_blocked(Cell c, bool b) {
    if (inside(c)) blocked_[index(c)] = b ? 1 : 0;
  }
  // Cells beside a blocked one cost more, so routes keep to the middle of lanes.
  void update_costs();
  // Makes a cell dearer to drive through (after update_costs): a saw's track is crossed, not
  // followed.
  void add_cost(Cell c, int cost);

  Cell cell_of(engine::Vec2 world) const;
  engine::Vec2 centre(Cell c) const;
  // The free cell nearest to c (c itself when free); false when the grid has none nearby.
  bool nearest_free(Cell c, Cell& out, int max_radius = 6) const;
  // True when a straight drive from a to b crosses no blocked cell.
  bool clear_line(engine::Vec2 a, engine::Vec2 b) const;

  // Marks every cell a tank at start can drive to (start's own, when free); out has one entry
  // per cell, row by row from the bottom.
  void reachable(Cell start, std::vector<uint8_t>& out) const;
  // True when c, or a cell beside it, is marked in a reachable() map: where a pickup or a
  // building can be got at.
  bool reached(const std::vector<uint8_t>& map, Cell c) const;

  // Cheapest route from start to goal over free cells, 8-way without cutting corners, goal
  // first popped last: the result runs start..goal. When the goal cannot be reached the route
  // ends at the reachable cell closest to it. Empty when start is blocked.
  std::vector<Cell> route(Cell start, Cell goal) const;

 private:
  int index(Cell c) const { return c.y * width_ + c.x; }
  int width_ = 0, height_ = 0;
  engine::Vec2 origin_;
  std::vector<uint8_t> blocked_;
  std::vector<uint8_t> extra_cost_;
};

}  // namespace autoplay
