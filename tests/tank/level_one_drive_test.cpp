// The first level, headless: the tank the level builds drives and turns from virtual input.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "game/tank/player_stats_script.h"
#include "support/run_game.h"
#include "support/scenario.h"

namespace {

// The first child of the level's player object, or null when there is no such object or it has no
// children.
engine::Object* player_tank(test::Scenario& s) {
  engine::Object* players = s.find("Level/Player");
  return players && players->child_count() > 0 ? players->child(0) : nullptr;
}

TEST(LevelOne, TheTankDrivesForwardAndTurnsOnTheSpot) {
  test::Scenario s;
  ASSERT_TRUE(s.load_level("level_1"));
  s.step();
  engine::Object* tank = player_tank(s);
  ASSERT_NE(tank, nullptr);
  engine::Vec2 start = tank->position().xy();
  s.hold("Vertical", 1);
  s.step_seconds(1);
  float moved = tank->position().y - start.y;
  EXPECT_GT(moved, 2.0f) << "about 3 units in the first second";
  EXPECT_LT(moved, 4.0f);
  EXPECT_NEAR(tank->position().x, start.x, 0.05f);
  s.hold("Vertical", 0);
  // Lets the tank come to rest, so that the distance checked after the turn does not include
  // coasting from the drive.
  s.step_seconds(0.5);
  engine::Vec2 stopped = tank->position().xy();
  s.hold("Horizontal", -1);
  // 15 frames at 180 degrees a second make 45 degrees; a negative Horizontal gives a positive
  // angle.
  s.step_seconds(0.25);
  s.hold("Horizontal", 0);
  EXPECT_NEAR(tank->rotation(), 45, 2.0f) << "180 degrees per second toward the stick";
  EXPECT_LT(engine::distance(tank->position().xy(), stopped), 0.6f) << "turning happens nearly on the spot";
}

TEST(LevelOne, HeadlessRunWithAnInputFileShowsTheMove) {
  char tmpl[] = "/tmp/treadfire-level1-XXXXXX";
  std::filesystem::path dir = mkdtemp(tmpl);
  // Each line holds a time, an input and its value. Driving starts at 0.6 because the briefing has
  // to be gone first, and its slide takes half a second.
  std::ofstream(dir / "drive.txt") << "# start, then two seconds forward\n0 Submit 1\n0.1 Submit 0\n0.6 Vertical 1\n2.6 Vertical 0\n";
  auto run = test::run_game("--headless --scene level_1 --seconds 3 --input " + (dir / "drive.txt").string() +
                            " --save-dir " + dir.string());
  // Removed before the assertions, since a failing ASSERT returns at once and would leave the
  // folder behind.
  std::filesystem::remove_all(dir);
  ASSERT_EQ(run.exit_code, 0) << run.out;
  auto j = nlohmann::json::parse(run.summary());
  ASSERT_EQ(j["players"].size(), 1u);
  EXPECT_EQ(j["players"][0]["name"], "pl1");
  EXPECT_GT(j["players"][0]["y"].get<double>(), 4.5 + 2.5) << "started at y 4.5 and drove north until the wall";
  EXPECT_EQ(j["enemies"], 5);
  EXPECT_EQ(j["buildings"], 1);
}

}  // namespace
