// Whole levels through the real executable: a won level is saved as progress, a lost one is
// reported, and the run ends as soon as the result is known.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/store/key_value_store.h"
#include "support/run_game.h"

namespace {

namespace fs = std::filesystem;

struct LevelRun {
  int exit_code = -1;
  nlohmann::json line;
  int progress = 0;  // stored "PROGRESSLEVEL", 0 when absent
};

LevelRun play(const std::string& args, const std::string& input_text = "", const std::string& input_file = "") {
  char tmpl[] = "/tmp/treadfire-levelrun-XXXXXX";
  fs::path dir = mkdtemp(tmpl);
  std::string input = input_file;
  if (!input_text.empty()) {
    input = (dir / "input.txt").string();
    std::ofstream(input) << input_text;
  }
  auto out = test::run_game("--headless --seed 7 --save-dir " + (dir / "save").string() + " " + args +
                            (input.empty() ? "" : " --input " + input));
  LevelRun r;
  r.exit_code = out.exit_code;
  if (!out.summary().empty()) r.line = nlohmann::json::parse(out.summary());
  engine::KeyValueStore store;
  store.open(dir / "save");
  r.progress = store.get_int("PROGRESSLEVEL", 0);
  fs::remove_all(dir);
  return r;
}

// The input drives level 1's route with auto-aim and fire held. If level 1 changes, record a
// new one: treadfire --headless --autoplay --until-result --scene level_1 --record FILE, then
// thin its axes to a few changes a second.
TEST(WholeLevels, LevelOneWonByItsInputIsSavedAsProgress) {
  const std::string input = std::string(TREADFIRE_TEST_FIXTURES) + "/level_flow/level_1_win.input";
  LevelRun r = play("--scene level_1 --until-result --seconds 120", "", input);
  ASSERT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.line["result"], "won") << r.line.dump();
  EXPECT_LT(r.line["time"].get<double>(), 120) << "the run ended with the result";
  EXPECT_EQ(r.line["kills"], 5);
  EXPECT_EQ(r.line["enemies"], 0);
  EXPECT_GT(r.line["score"].get<int>(), 0);
  EXPECT_GT(r.line["money"].get<int>(), 0);
  EXPECT_EQ(r.line["continues"], 0);
  EXPECT_EQ(r.progress, 2);
}

TEST(WholeLevels, AWonLevelGoesOnThroughTheResultAndTheShopToTheNext) {
  std::ifstream route(std::string(TREADFIRE_TEST_FIXTURES) + "/level_flow/level_1_win.input");
  std::string input((std::istreambuf_iterator<char>(route)), {});
  // The result screen's default is "next", the shop's is the battle.
  input += "66 Submit 1\n66.1 Submit 0\n70 Submit 1\n70.1 Submit 0\n";
  LevelRun r = play("--scene level_1 --frames 4800", input);
  ASSERT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.line["scene"], "level_2");
  EXPECT_EQ(r.line["result"], "won") << "kept from level 1";
  EXPECT_EQ(r.progress, 2);
}

TEST(WholeLevels, SittingAmongHuntersUntilDeadIsLost) {
  if (!fs::exists(fs::path(TREADFIRE_SOURCE_ASSETS) / "levels/test_hunters.tmj")) GTEST_SKIP() << "no test_hunters yet";
  LevelRun r = play("--scene test_hunters --until-result --seconds 120", "0 Submit 1\n0.1 Submit 0\n");
  ASSERT_EQ(r.exit_code, 0) << "a lost run still exits 0";
  EXPECT_EQ(r.line["result"], "lost") << r.line.dump();
  EXPECT_LT(r.line["time"].get<double>(), 120);
  ASSERT_FALSE(r.line["players"].empty());
  EXPECT_EQ(r.line["players"][0]["min_health"], 0);
  EXPECT_EQ(r.progress, 0) << "test levels never record progress";
}

TEST(WholeLevels, ABriefingLeftStandingKeepsTheGameStill) {
  LevelRun r = play("--scene level_1 --until-result --frames 120");
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.line["result"], "playing");
  EXPECT_LT(r.line["time"].get<double>(), 0.1) << "game time stood still behind the briefing";
}

}  // namespace
