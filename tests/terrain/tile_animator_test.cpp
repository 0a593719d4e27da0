// Level 1's pond moves: the tile animator steps the liquid's frames in game time, and only them.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/object.h"
#include "engine/render/tile_grid_renderer.h"
#include "support/scenario.h"

namespace {

// Returns null when either the layer object or its renderer is absent, which the caller asserts
// against.
const engine::TileGridRenderer* water_layer(test::Scenario& s) {
  engine::Object* layer = s.find("TileMap/ground/water");
  return layer ? layer->get_component<engine::TileGridRenderer>() : nullptr;
}

// Joins the last character of each liquid entry in palette order; other tiles are skipped.
std::string frames_of(const engine::TileGridRenderer& grid) {
  std::string out;
  for (const std::string& p : grid.m_palette)
    if (p.find("Liquid/water_f") != std::string::npos) out += p.back();
  return out;
}

TEST(TileAnimator, LiquidFramesStepInGameTimeAndGroundStaysPut) {
  test::Scenario s;
  ASSERT_TRUE(s.load("level_1"));
  s.step();
  const engine::TileGridRenderer* water = water_layer(s);
  ASSERT_NE(water, nullptr);
  // A copy, not a reference, so it still holds the old name if the palette entry changes.
  std::string grass = water->m_palette.front();
  std::string seen = frames_of(*water);
  ASSERT_FALSE(seen.empty());
  // Samples 3.6 seconds of game time. Frames 3 and 7 may turn up in any sample, so the test
  // doesn't depend on exact timing.
  for (int i = 0; i < 12; ++i) {
    s.step_seconds(0.3);
    seen += frames_of(*water);
  }
  EXPECT_NE(seen.find('3'), std::string::npos) << seen;
  EXPECT_NE(seen.find('7'), std::string::npos) << seen;
  EXPECT_EQ(water->m_palette.front(), grass) << "only liquid frames change";
}

}  // namespace
