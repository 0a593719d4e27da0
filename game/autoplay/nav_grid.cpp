/*
 * Answers where a tank can drive on a grid of one-unit cells and which way is cheapest. The caller
 * resets the grid, marks blocked cells, then calls update_costs() and lastly add_cost(); route()
 * weighs the result in an A* search. Everything outside the grid counts as blocked, which lets the
 * searches step over the edge without a bounds check of their own.
 */
#include "game/autoplay/nav_grid.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>

namespace autoplay {

void NavGrid::reset(int width, int height, engine::Vec2 origin) {
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  origin_ = origin;
  blocked_.assign(std::size_t(width_) * std::size_t(height_), 0);
  extra_cost_.assign(blocked_.size(), 0);
}

// Cells outside count as blocked neighbours too, so a corner cell of an open map has 5 and is
// capped to 4. This overwrites earlier costs, including those from add_cost().
void NavGrid::update_costs() {
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      int near = 0;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
          if ((dx || dy) && blocked({x + dx, y + dy})) ++near;
      extra_cost_[index({x, y})] = uint8_t(std::min(near, 4));
    }
}

// The sum is capped before it is narrowed to a byte; 250 + 8 would otherwise wrap round to 2.
void NavGrid::add_cost(Cell c, int cost) {
  if (inside(c)) extra_cost_[std::size_t(index(c))] = uint8_t(std::min(255, int(extra_cost_[std::size_t(index(c))]) + cost));
}

// Floor, not a plain cast: 0.5 left of the origin must give column -1, outside, where truncation
// would give column 0.
Cell NavGrid::cell_of(engine::Vec2 world) const {
  return {int(std::floor(world.x - origin_.x)), int(std::floor(world.y - origin_.y))};
}

engine::Vec2 NavGrid::centre(Cell c) const { return {origin_.x + c.x + 0.5f, origin_.y + c.y + 0.5f}; }

// Searches square rings outwards and stops at the first with a free cell, taking the one with the
// least straight distance in that ring. On failure out is left untouched.
bool NavGrid::nearest_free(Cell c, Cell& out, int max_radius) const {
  for (int r = 0; r <= max_radius; ++r) {
    int best = std::numeric_limits<int>::max();
    for (int dy = -r; dy <= r; ++dy)
      for (int dx = -r; dx <= r; ++dx) {
        if (std::max(std::abs(dx), std::abs(dy)) != r) continue;
        Cell n{c.x + dx, c.y + dy};
        if (blocked(n)) continue;
        int d = dx * dx + dy * dy;
        if (d < best) {
          best = d;
          out = n;
        }
      }
    if (best != std::numeric_limits<int>::max()) return true;
  }
  return false;
}

// Four-way steps are enough to match route(): a diagonal there needs both side cells free, so it
// never opens a cell that this fill misses.
void NavGrid::reachable(Cell start, std::vector<uint8_t>& out) const {
  out.assign(blocked_.size(), 0);
  if (blocked(start)) return;
  std::vector<Cell> open{start};
  out[std::size_t(index(start))] = 1;
  while (!open.empty()) {
    Cell c = open.back();
    open.pop_back();
    static constexpr int kDx[4] = {1, -1, 0, 0}, kDy[4] = {0, 0, 1, -1};
    for (int k = 0; k < 4; ++k) {
      Cell n{c.x + kDx[k], c.y + kDy[k]};
      if (blocked(n) || out[std::size_t(index(n))]) continue;
      // Marked when pushed, not when popped, so each cell enters the stack once.
      out[std::size_t(index(n))] = 1;
      open.push_back(n);
    }
  }
}

bool NavGrid::reached(const std::vector<uint8_t>& map, Cell c) const {
  // A map made for a grid of another size cannot be indexed here and reaches nothing.
  if (map.size() != blocked_.size()) return false;
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      Cell n{c.x + dx, c.y + dy};
      if (inside(n) && map[std::size_t(index(n))]) return true;
    }
  return false;
}

bool NavGrid::clear_line(engine::Vec2 a, engine::Vec2 b) const {
  engine::Vec2 d = b - a;
  float len = d.length();
  // Samples lie at most 0.25 apart: a length of 1.1 gives 5 steps of 0.22. At least one step
  // avoids dividing by zero when a equals b.
  int steps = std::max(1, int(std::ceil(len / 0.25f)));
  for (int i = 0; i <= steps; ++i) {
    engine::Vec2 p = a + d * (float(i) / float(steps));
    if (blocked(cell_of(p))) return false;
  }
  return true;
}

std::vector<Cell> NavGrid::route(Cell start, Cell goal) const {
  std::vector<Cell> out;
  if (blocked(start)) return out;
  if (!inside(goal)) goal = {std::clamp(goal.x, 0, width_ - 1), std::clamp(goal.y, 0, height_ - 1)};
  const int n = width_ * height_;
  std::vector<float> cost(std::size_t(n), std::numeric_limits<float>::infinity());
  std::vector<int> from(std::size_t(n), -1);
  // Distance over open ground, 5 across and 2 up giving 5.83. Extra costs only add to that, so it
  // never overestimates and the goal's first pop is its cheapest route.
  auto h = [&](Cell c) {
    float dx = float(std::abs(c.x - goal.x)), dy = float(std::abs(c.y - goal.y));
    return std::max(dx, dy) + 0.4142f * std::min(dx, dy);
  };
  using Entry = std::pair<float, int>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  int s = index(start), g = index(goal);
  cost[std::size_t(s)] = 0;
  open.push({h(start), s});
  int best = s;
  float best_h = h(start);
  while (!open.empty()) {
    auto [f, i] = open.top();
    open.pop();
    Cell c{i % width_, i / width_};
    // A cell is pushed again whenever a cheaper way to it turns up; the older entry is skipped
    // here. The small margin absorbs float rounding.
    if (f - h(c) > cost[std::size_t(i)] + 1e-4f) continue;  // stale entry
    if (i == g) {
      best = g;
      break;
    }
    // Remembers the expanded cell closest to the goal as the fallback end. A blocked goal is never
    // pushed, so the whole reachable area is searched first.
    if (float hc = h(c); hc < best_h) {
      best_h = hc;
      best = i;
    }
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        if (!dx && !dy) continue;
        Cell m{c.x + dx, c.y + dy};
        if (blocked(m)) continue;
        if (dx && dy && (blocked({c.x + dx, c.y}) || blocked({c.x, c.y + dy}))) continue;
        int j = index(m);
        // A diagonal step into a cell with extra cost 4 comes to 1.4142 + 2.4 = 3.81, so a detour
        // through open cells can win.
        float step = (dx && dy ? 1.4142f : 1.0f) + 0.6f * float(extra_cost_[std::size_t(j)]);
        float c2 = cost[std::size_t(i)] + step;
        if (c2 < cost[std::size_t(j)]) {
          cost[std::size_t(j)] = c2;
          from[std::size_t(j)] = i;
          open.push({c2 + h(m), j});
        }
      }
  }
  // Walks back from the end to the start, whose predecessor is -1; start equal to goal gives a
  // route of one cell.
  for (int i = best; i != -1; i = from[std::size_t(i)]) out.push_back({i % width_, i / width_});
  std::reverse(out.begin(), out.end());
  return out;
}

}  // namespace autoplay
