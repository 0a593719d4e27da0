// Level scenes: the shared frame plus a shipped map, found by name, and the map's extent for
// the camera.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/level/map_properties.h"
#include "engine/level/tile_map.h"
#include "engine/core/object.h"
#include "game/level/tiled_map_states.h"
#include "support/run_game.h"
#include "support/scenario.h"

namespace {

// The shipped map is loaded by name and must fill the containers that the shared frame already
// holds, so the counts are taken under the tagged Level object and not across the whole scene.
TEST(LevelScene, ShippedTestLevelIsTheFramePlusItsMap) {
  test::Scenario s;
  ASSERT_TRUE(s.load_level("level_test"));
  engine::Object* level = s.scene().find("Level");
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->tag(), "Level");
  EXPECT_EQ(s.scene().find_with_tag("Level"), level) << "one Level: the frame's";
  ASSERT_NE(level->find("Enemy"), nullptr);
  EXPECT_EQ(level->find("Enemy")->child_count(), 2u);
  EXPECT_EQ(level->find("Building")->child_count(), 1u);
  EXPECT_NE(level->find("Player/spawn_1"), nullptr);
  EXPECT_NE(level->find("Roads/road_a"), nullptr);
  ASSERT_NE(level->get_component<engine::MapProperties>(), nullptr);
  EXPECT_EQ(level->get_component<engine::MapProperties>()->value_or<std::string>("mission", ""), "KILL_ALL_ENEMY");

  engine::Object* map = s.scene().find("TileMap");
  ASSERT_NE(map, nullptr);
  auto* states = map->get_component<TiledMapStates>();
  ASSERT_NE(states, nullptr);
  // The map object sits on the map's top-left corner with y up, so a map 16 units high starts at y
  // = 16 and reaches down to y = 0.
  EXPECT_EQ(states->PositionMap(), (engine::Vec3{0, 16, 0}));
  EXPECT_FLOAT_EQ(states->WidthMap(), 34);
  EXPECT_FLOAT_EQ(states->HeightMap(), 16);
  EXPECT_GT(map->find("Collision")->child_count(), 0u);
  s.step(5);
  EXPECT_EQ(level->find("Enemy")->child_count(), 2u) << "the dummies stand";
}

// The size comes from tiles times the object's scale, without the tile's pixel size: 40 columns *
// 2 = 80 and 20 rows * 0.5 = 10.
TEST(LevelScene, MapStatesFollowTheMapObjectsScaleAndNeedATileMap) {
  test::Scenario s;
  engine::Object* scaled = s.scene().create_object("TileMap");
  scaled->set_position(engine::Vec3{3, 7, 0});
  scaled->set_local_scale({2, 0.5f});
  auto* map = scaled->add_component<engine::TileMap>();
  map->width = 40, map->height = 20, map->tile_width = 32, map->tile_height = 32;
  auto* states = scaled->add_component<TiledMapStates>();
  EXPECT_EQ(states->PositionMap(), (engine::Vec3{3, 7, 0}));
  EXPECT_FLOAT_EQ(states->WidthMap(), 80);
  EXPECT_FLOAT_EQ(states->HeightMap(), 10);
  EXPECT_EQ(states->m_tiled_map.get(), map);

  // With no TileMap on the same object the extent is zero and the map reference null, so a caller
  // can ask without checking first.
  auto* bare = s.scene().create_object("NoMap")->add_component<TiledMapStates>();
  EXPECT_FLOAT_EQ(bare->WidthMap(), 0);
  EXPECT_EQ(bare->m_tiled_map.get(), nullptr);
}

TEST(LevelScene, HeadlessRunReportsTheContainerCounts) {
  // mkdtemp writes the final name over the X's, so this has to be a writable array and not a
  // pointer to a literal.
  char dir[] = "/tmp/treadfire-level-XXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  auto run = test::run_game(std::string("--headless --scene level_test --frames 10 --save-dir ") + dir);
  // The directory goes before the first ASSERT on the run, because a failed ASSERT leaves the test
  // at once and would leave the directory behind.
  std::filesystem::remove_all(dir);
  ASSERT_EQ(run.exit_code, 0) << run.out;
  auto j = nlohmann::json::parse(run.summary());
  EXPECT_EQ(j["scene"], "level_test");
  EXPECT_EQ(j["enemies"], 2);
  EXPECT_EQ(j["buildings"], 1);
}

}  // namespace
