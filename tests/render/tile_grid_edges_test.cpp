// A view wider than the map shows the map's border repeated, never the empty background.
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/tile_grid_renderer.h"
#include "support/scenario.h"

namespace {

// Rows count downwards from y = 0 while world y grows upwards, so the box's top at -1 gives row 1.
// The far ends come out one past the box's edge: x = -2 gives -1, and y = -2 gives 3. Columns may
// be negative once the layer extends.
TEST(TileGridEdges, ABoxBeyondTheMapSeesTheEdgeCellsOnlyWhenTheLayerExtends) {
  test::Scenario s;
  engine::Object* o = s.scene().create_object("layer");
  auto* grid = o->add_component<engine::TileGridRenderer>();
  grid->set_grid(4, 3, {1, 1}, {"a"}, std::vector<uint16_t>(12, 1));
  engine::WorldBounds left_of_map{{-6, -2}, {-2, -1}};  // the map spans x 0..4, y -3..0
  int x0, y0, x1, y1;
  EXPECT_FALSE(grid->visible_cells(left_of_map, x0, y0, x1, y1));
  grid->m_extend_edges = true;
  ASSERT_TRUE(grid->visible_cells(left_of_map, x0, y0, x1, y1));
  EXPECT_EQ(x0, -6);
  EXPECT_EQ(x1, -1);
  EXPECT_EQ(y0, 1);
  EXPECT_EQ(y1, 3);
  engine::WorldBounds bounds;
  ASSERT_TRUE(grid->world_bounds(bounds));
  EXPECT_LT(bounds.min.x, -1000) << "never culled for lying outside its grid";
}

TEST(TileGridEdges, LevelLayersRepeatTheirBorder) {
  test::Scenario s;
  ASSERT_TRUE(s.load("level_1"));
  s.step();
  engine::Object* layer = s.find("TileMap/ground");
  ASSERT_NE(layer, nullptr);
  std::vector<engine::TileGridRenderer*> grids;
  layer->get_components_in_children(grids);
  // Without this the loop below would pass with nothing to check.
  ASSERT_FALSE(grids.empty());
  // Checks the flag on each grid found under the ground layer, naming the object that lacks it.
  for (auto* g : grids) EXPECT_TRUE(g->m_extend_edges) << g->object().name();
}

}  // namespace
