/*
 * Draws small maps as text, turns them into a NavGrid and checks the routes, nearest free cells,
 * sight lines and reachable areas it reports. grid_from builds the grid and finds the start and
 * goal, and route_is_drivable then judges a route step by step, so the tests need not fix one
 * exact path. Some tests change a wall afterwards and query again, which must take effect without
 * another call to update_costs.
 */
#include "game/autoplay/nav_grid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using autoplay::Cell;
using autoplay::NavGrid;

// Rows from the top, '#' blocked, 'S' start, 'G' goal.
NavGrid grid_from(const std::vector<std::string>& rows, Cell& start, Cell& goal) {
  NavGrid g;
  int h = int(rows.size()), w = int(rows[0].size());
  g.reset(w, h, {0, 0});
  for (int r = 0; r < h; ++r)
    for (int x = 0; x < w; ++x) {
      // Text rows run downwards but y grows upwards, so the row index is flipped: in a map of six
      // rows, row 1 becomes y = 4 and the last row y = 0.
      Cell c{x, h - 1 - r};
      if (rows[std::size_t(r)][std::size_t(x)] == '#') g.set_blocked(c, true);
      if (rows[std::size_t(r)][std::size_t(x)] == 'S') start = c;
      if (rows[std::size_t(r)][std::size_t(x)] == 'G') goal = c;
    }
  // Costs are computed once, after the last wall is in place.
  g.update_costs();
  return g;
}

// An empty route passes this check, so callers assert that the route is not empty first.
bool route_is_drivable(const NavGrid& g, const std::vector<Cell>& route) {
  for (std::size_t i = 0; i < route.size(); ++i) {
    if (g.blocked(route[i])) return false;
    if (i == 0) continue;
    int dx = route[i].x - route[i - 1].x, dy = route[i].y - route[i - 1].y;
    if (std::abs(dx) > 1 || std::abs(dy) > 1) return false;
    // A diagonal step needs both cells beside it free: going from (3,1) to (4,2) looks at (4,1)
    // and (3,2).
    if (dx && dy && (g.blocked({route[i - 1].x + dx, route[i - 1].y}) || g.blocked({route[i - 1].x, route[i - 1].y + dy})))
      return false;  // cut a wall's corner
  }
  return true;
}

TEST(NavGrid, RoutesAroundWallsWithoutCuttingCorners) {
  Cell s, g;
  NavGrid grid = grid_from({"..........",
                            ".S..#.....",
                            "....#..G..",
                            "....#.....",
                            "..........",
                            "##.#######"},
                           s, g);
  auto route = grid.route(s, g);
  ASSERT_FALSE(route.empty());
  EXPECT_EQ(route.front(), s);
  EXPECT_EQ(route.back(), g);
  EXPECT_TRUE(route_is_drivable(grid, route));
}

TEST(NavGrid, UnreachableGoalEndsAtTheClosestReachableCell) {
  Cell s, g;
  // The wall fills column 5 from top to bottom, so column 4 is as near as a route can get to the
  // goal.
  NavGrid grid = grid_from({"S....#...",
                            ".....#.G.",
                            ".....#...",
                            ".....#..."},
                           s, g);
  auto route = grid.route(s, g);
  ASSERT_FALSE(route.empty());
  EXPECT_EQ(route.back().x, 4);  // against the wall, on the near side
  EXPECT_TRUE(route_is_drivable(grid, route));
}

TEST(NavGrid, BlockedStartHasNoRouteButANearestFreeCell) {
  Cell s, g;
  NavGrid grid = grid_from({"###.",
                            "#S#G",
                            "###."},
                           s, g);
  // The start is drawn as a free cell and blocked only now, which makes the route empty instead of
  // partial.
  grid.set_blocked(s, true);
  EXPECT_TRUE(grid.route(s, g).empty());
  Cell free;
  ASSERT_TRUE(grid.nearest_free(s, free));
  EXPECT_FALSE(grid.blocked(free));
  EXPECT_FALSE(grid.clear_line(grid.centre({0, 1}), grid.centre({3, 1})));
}

TEST(NavGrid, ReachableCellsStopAtWallsAndBesideThem) {
  Cell s, g;
  NavGrid grid = grid_from({"S..#...",
                            "...#.G.",
                            "...#..."},
                           s, g);
  std::vector<uint8_t> map;
  grid.reachable(s, map);
  EXPECT_FALSE(grid.reached(map, g)) << "behind the wall";
  // Wall cells next to reachable ground count as reached, but the search does not pass through
  // them: (4,1) is free and still out of reach.
  EXPECT_TRUE(grid.reached(map, {3, 1})) << "a wall cell beside a reachable one";
  EXPECT_FALSE(grid.reached(map, {4, 1}));
  grid.set_blocked({3, 2}, false);  // a gate opens
  grid.reachable(s, map);
  EXPECT_TRUE(grid.reached(map, g));
  // The same map is reused, so the call has to clear the marks left by the previous search.
  grid.reachable({3, 1}, map);
  EXPECT_FALSE(grid.reached(map, s)) << "from a blocked cell nothing is reachable";
}

}  // namespace
