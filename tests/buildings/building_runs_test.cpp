// Buildings, gates and traps through the real executable, played by a script: a hangar's cap
// and its stop once the view has left, a generator whose death opens the way, an ambush that
// locks the player in until its tanks are dead, a mini-boss gate, and a saw that hurts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "support/run_game.h"

namespace {

namespace fs = std::filesystem;

struct BuildingRuns : test::RunFolderTest {
  nlohmann::json run(const std::string& scene, const std::string& input, double seconds) {
    return run_scripted(scene, input, seconds);
  }
  static int spawned(const nlohmann::json& j, const std::string& kind) {
    return j["spawned"].value("Prefabs/Tank/Enemy/" + kind, 0);
  }
  static double x(const nlohmann::json& j) { return j["players"][0]["x"].get<double>(); }
  static double y(const nlohmann::json& j) { return j["players"][0]["y"].get<double>(); }
};

TEST_F(BuildingRuns, ProducersKeepToTheirCapsAndStopOnceTheViewHasLeft) {
  // 20 s in view of all three, then away east for good.
  auto j = run("test_producers", "20 Horizontal 1\n34 Horizontal 0\n", 55);
  EXPECT_GT(x(j), 40) << "the player drove away";
  EXPECT_EQ(spawned(j, "Scout"), 2) << "the capped hangar: two, however long";
  EXPECT_EQ(spawned(j, "Hound"), 2) << "the relay's cap";
  // The open hangar sends one every 6 s while in view and stops 10 s after the view leaves:
  // about five, where a hangar that never stopped would have sent eight.
  EXPECT_GE(spawned(j, "Patrol"), 3);
  EXPECT_LE(spawned(j, "Patrol"), 6);
  EXPECT_EQ(j["buildings"], 3);
}

TEST_F(BuildingRuns, DestroyingTheGeneratorOpensItsGateAndThePlayerDrivesThrough) {
  auto j = run("test_gates", "0.6 AShot1 1\n0.6 Fire1 1\n12 AShot1 0\n12 Fire1 0\n12 Horizontal 1\n17 Horizontal 0\n", 18);
  EXPECT_EQ(j["buildings"], 2) << "the generator is gone from the level's buildings";
  EXPECT_GT(x(j), 14) << "through where the gate was";
}

TEST_F(BuildingRuns, AnAmbushLocksThePlayerInUntilItsTanksAreDead) {
  const std::string in = "0.6 Vertical 1\n2.8 Vertical 0\n3 AShot1 1\n3 Fire1 1\n";
  // Trying to leave while its tanks come: the gate holds.
  auto early = run("test_traps", in + "5 Vertical -1\n9 Vertical 0\n", 10);
  EXPECT_GT(y(early), 11.5) << "still in the bowl";
  EXPECT_GE(spawned(early, "Scout"), 1);
  // Once both are dead the gate opens and the way out is free.
  auto late = run("test_traps", in + "26 Vertical -1\n30 Vertical 0\n", 31);
  EXPECT_EQ(spawned(late, "Scout") - spawned(early, "Scout"), 1) << "its second and last tank";
  EXPECT_GE(late["kills"].get<int>(), 2);
  EXPECT_LT(y(late), 10) << "out of the bowl";
}

TEST_F(BuildingRuns, AMiniBossGateShutsBehindThePlayerAndOpensWhenTheMiniBossDies) {
  const std::string in = "0.6 Horizontal 1\n3.2 Horizontal 0\n";
  // The Warden lives: turning back is no use.
  auto early = run("test_miniboss", in + "4 Horizontal -1\n9 Horizontal 0\n", 10);
  EXPECT_GT(x(early), 11) << "the gate shut behind the player";
  EXPECT_EQ(early["enemies"], 2);
  auto late = run("test_miniboss", in + "3.2 AShot1 1\n3.2 Fire1 1\n14 Horizontal -1\n19 Horizontal 0\n", 20);
  EXPECT_EQ(late["enemies"], 1) << "the Warden is dead, the Juggernaut waits";
  EXPECT_LT(x(late), 10) << "back out through the open gate";
}

TEST_F(BuildingRuns, ASawOnItsRoadHurtsAPlayerInItsWay) {
  auto j = run("test_saws", "0.6 Horizontal 1\n1.8 Horizontal 0\n", 16);
  EXPECT_LT(j["players"][0]["min_health"].get<double>(), 100) << "the blade came round and cut";
}

}  // namespace
