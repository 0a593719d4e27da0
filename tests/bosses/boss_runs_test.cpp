// The bosses through the real executable: a player who comes into the first boss's arena and
// stands still is hurt within 20 s; a boss the map makes weak dies under the player's fire, the
// mission is won and the way out opens.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "support/run_game.h"

namespace {

namespace fs = std::filesystem;

struct BossRuns : test::RunFolderTest {
  nlohmann::json run(const std::string& scene, const std::string& input, double seconds, const std::string& extra = "") {
    return run_scripted(scene, input, seconds, extra);
  }
};

// From the spawn outside the gate, 2.4 s forward carries the tank through the entry strip.
constexpr const char* kEnter = "0.6 Vertical 1\n3.0 Vertical 0\n";

TEST_F(BossRuns, APlayerWhoEntersTheArenaAndStandsStillIsHurtWithin20Seconds) {
  auto j = run("test_boss_first", kEnter, 20);
  EXPECT_EQ(j["events"].value("BossActivate", 0), 1);
  ASSERT_EQ(j["players"].size(), 1u);
  EXPECT_LT(j["players"][0]["min_health"].get<double>(), 100);
}

TEST_F(BossRuns, AWeakBossDiesUnderFireTheLevelIsWonAndTheGateOpens) {
  // Fire with auto-aim from inside (the boss falls within 8 s), then turn and drive back out
  // through the gateway, which the gate shut while the boss lived.
  auto j = run("test_boss_weak", std::string(kEnter) + "3.0 AShot1 1\n3.0 Fire1 1\n8.5 Fire1 0\n8.5 AShot1 0\n"
                                  "8.5 Vertical -1\n8.5 Horizontal 0.2\n9.3 Horizontal 0\n11.5 Vertical 0\n", 17);
  EXPECT_EQ(j["result"], "won");
  EXPECT_EQ(j["events"].value("BossDestroy", 0), 1);
  EXPECT_EQ(j["kills"], 1);
  ASSERT_EQ(j["players"].size(), 1u);
  EXPECT_LT(j["players"][0]["y"].get<double>(), 5.5) << "the tank drove out where the gate stood";
}

}  // namespace
