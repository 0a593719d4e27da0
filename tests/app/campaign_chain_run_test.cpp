// End to end through the executable: the levels follow each other in one run, as a player walks
// them. The built-in player wins level 1 from a fresh store; a key script presses Submit on the
// result screen ("Next") and in the shop ("Battle!"), where the built-in player presses nothing.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "support/run_game.h"

namespace {

struct CampaignChainRun : test::RunFolderTest {};

TEST_F(CampaignChainRun, WinningLevelOneLeadsThroughTheResultAndTheShopIntoLevelTwo) {
  // A press every second, from after level 1's briefing has gone.
  std::ofstream script(dir / "submits.txt");
  for (int t = 3; t < 300; ++t) script << t << ".5 Submit 1\n" << t << ".55 Submit 0\n";
  script.close();
  auto r = test::run_game("--headless --autoplay --seed 7 --scene level_1 --until-scene level_2 --seconds 300 --input " +
                          (dir / "submits.txt").string() + " " + save_dir());
  ASSERT_EQ(r.exit_code, 0) << r.out;
  auto run = nlohmann::json::parse(r.summary(), nullptr, false);
  ASSERT_FALSE(run.is_discarded()) << r.out;
  EXPECT_EQ(run["scene"], "level_2") << r.out;
  // The first result of the run is kept: level 1's; the counters are the new level's.
  EXPECT_EQ(run["result"], "won");
  EXPECT_EQ(run["money"], 0);
  EXPECT_EQ(run["kills"], 0);

  auto store = nlohmann::json::parse(test::read_file(dir / "store.json"), nullptr, false);
  ASSERT_FALSE(store.is_discarded());
  EXPECT_EQ(store["ints"]["PROGRESSLEVEL"], 2);
  EXPECT_GT(store["ints"].value("MONEY", 0), 0) << store.dump();
  EXPECT_GT(store["ints"].value("KILL_ENEMY", 0), 0) << store.dump();
}

}  // namespace
