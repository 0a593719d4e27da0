// Solid and water tiles merged into few rectangles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/tiled/collision.h"
#include "engine/assets/tiled/load_map.h"
#include "tiled/tiled_fixtures.h"

namespace engine::tiled {
namespace {


struct MergeCase {
  std::string name;
  std::vector<std::string> rows;  // 'X' marks a cell
  std::vector<CellRect> expected;
};

std::vector<bool> marks(const std::vector<std::string>& rows) {
  std::vector<bool> marked;
  for (const std::string& row : rows)
    for (char c : row) marked.push_back(c == 'X');
  return marked;
}

TEST(TiledMergeCells, CoversMarkedCellsGreedily) {
  const std::vector<MergeCase> cases = {
      {"L shape", {"X..", "X..", "XXX"}, {{0, 0, 1, 3}, {1, 2, 2, 1}}},
      {"full block", {"XXX", "XXX"}, {{0, 0, 3, 2}}},
      {"separated cells", {"X.X", "...", ".X."}, {{0, 0, 1, 1}, {2, 0, 1, 1}, {1, 2, 1, 1}}},
      // The row below is shorter, so the first span stays one row high.
      {"step", {"XXX", "XX."}, {{0, 0, 3, 1}, {0, 1, 2, 1}}},
      {"ring", {"XXX", "X.X", "XXX"}, {{0, 0, 3, 1}, {0, 1, 1, 2}, {2, 1, 1, 2}, {1, 2, 1, 1}}},
      {"empty", {"...", "..."}, {}},
  };
  for (const MergeCase& c : cases) {
    int width = int(c.rows[0].size()), height = int(c.rows.size());
    EXPECT_EQ(merge_cells(marks(c.rows), width, height), c.expected) << c.name;
  }
}

struct LayerCase {
  std::string layer;
  CollisionKind kind;
  std::vector<WorldRect> expected;
};

void expect_rects(const std::vector<WorldRect>& actual, const LayerCase& c) {
  ASSERT_EQ(actual.size(), c.expected.size()) << c.layer;
  for (std::size_t i = 0; i < actual.size(); ++i) {
    EXPECT_EQ(actual[i].min, c.expected[i].min) << c.layer << " rect " << i;
    EXPECT_EQ(actual[i].max, c.expected[i].max) << c.layer << " rect " << i;
  }
}

TEST(TiledCollision, MergesLevelTilesIntoWorldRects) {
  LoadResult r = load_map(kTiledFixtures + "level.tmj");
  ASSERT_TRUE(r.ok()) << r.report();
  const std::vector<LayerCase> cases = {
      // Terrain tile 1 is solid by property, crate (external tileset) too; terrain tile 2 is
      // water by its type. The map is 6 tiles high, so row 0 spans world y 5..6.
      {"walls",
       CollisionKind::Solid,
       {{{0, 5}, {3, 6}}, {{0, 3}, {1, 5}}, {{4, 1}, {5, 2}}}},
      {"walls", CollisionKind::Water, {{{6, 3}, {8, 5}}}},
      // Plain ground tiles made water by the layer's "collision" property.
      {"decor/water", CollisionKind::Water, {{{1, 1}, {2, 2}}, {{3, 1}, {4, 2}}}},
      {"decor/water", CollisionKind::Solid, {}},
      {"ground", CollisionKind::Solid, {}},
  };
  for (const LayerCase& c : cases)
    expect_rects(collision_rects(*r.map, *r.map->find_tile_layer(c.layer), c.kind), c);
}

TEST(TiledCollision, ReadsMarksFromTiled19Classes) {
  LoadResult r = load_map(kTiledFixtures + "class_names.tmj");
  ASSERT_TRUE(r.ok()) << r.report();
  const TileLayer& walls = *r.map->find_tile_layer("walls");
  expect_rects(collision_rects(*r.map, walls, CollisionKind::Solid),
               {"walls", CollisionKind::Solid, {{{0, 1}, {1, 2}}}});
  expect_rects(collision_rects(*r.map, walls, CollisionKind::Water),
               {"walls", CollisionKind::Water, {{{2, 0}, {3, 1}}}});
}

TEST(TiledCollision, KindsGoOnTheirPhysicsLayers) {
  EXPECT_EQ(physics_layer_name(CollisionKind::Solid), "Default");
  EXPECT_EQ(physics_layer_name(CollisionKind::Water), "Water");
  EXPECT_EQ(physics_layer_name(CollisionKind::None), "");
}

}  // namespace
}  // namespace engine::tiled
