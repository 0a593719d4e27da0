// Enemies through the real executable: level 1's Scouts die from the player's fire (the run's
// enemy count drops, the kill and score are counted) and shoot back at a player who comes within
// their sight; the hunters of test_hunters close in on a player who does nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "support/run_game.h"

namespace {

namespace fs = std::filesystem;

struct EnemyRuns : test::RunFolderTest {
  nlohmann::json run(const std::string& input, double seconds, const std::string& scene = "level_1") {
    return run_scripted(scene, input, seconds);
  }
};

TEST_F(EnemyRuns, AutoAimAndFireFromTheSpawnDestroysAScout) {
  auto j = run("0.6 AShot1 1\n0.6 Fire1 1\n", 15);
  EXPECT_EQ(j["enemies"], 4) << "one of the five Scouts is gone from the level's enemies";
  EXPECT_EQ(j["events"].value("kill", 0), 1);
  EXPECT_EQ(j["kills"], 1) << "the level's counters took the kill";
  EXPECT_EQ(j["score"], 3) << "and the Scout's score";
  EXPECT_GE(j["spawned"].value("Prefabs/Bonus/Money/BronzeMoney", 0), 1) << "its coins";
}

TEST_F(EnemyRuns, AScoutShootsAPlayerWhoComesWithinItsSight) {
  // East from the spawn until about 4 units short of the first Scout, then wait there.
  auto j = run("3.2 Horizontal 1\n4.8 Horizontal 0\n", 10);
  ASSERT_EQ(j["players"].size(), 1u);
  EXPECT_LT(j["players"][0]["health"].get<double>(), 100) << "the Scout's shots landed";
  EXPECT_GE(j["spawned"].value("Prefabs/Tank/Enemy/Bullets/Bullet", 0), 2);
  EXPECT_EQ(j["enemies"], 5);
}

TEST_F(EnemyRuns, HuntersCloseInOnAPlayerWhoDoesNothing) {
  auto j = run("", 20, "test_hunters");
  ASSERT_EQ(j["players"].size(), 1u);
  EXPECT_LT(j["players"][0]["min_health"].get<double>(), 100) << "hit within 20 s, after the spawn immunity";
  EXPECT_GE(j["spawned"].value("Prefabs/Tank/Enemy/Bullets/Bullet", 0), 3);
}

}  // namespace
