// The first level, headless: the briefing is started away, then the tank drives over the kit by
// its spawn (no mine there: mines come later in the campaign) and the coin trail pays into the purse.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "support/run_game.h"

namespace {

TEST(LevelOnePickups, NoMineByTheSpawnTheKitAndTheCoinsAreCollected) {
  char tmpl[] = "/tmp/treadfire-bonus-XXXXXX";
  std::filesystem::path dir = mkdtemp(tmpl);
  std::ofstream(dir / "drive.txt") << "# wait out the spawn immunity, north over the kit, east along the coins\n"
                                      "0 Submit 1\n0.1 Submit 0\n3.6 Vertical 1\n5.1 Vertical 0\n5.1 Horizontal 1\n7.6 Horizontal 0\n";
  auto run = test::run_game("--headless --scene level_1 --seconds 7.5 --input " + (dir / "drive.txt").string() +
                            " --save-dir " + dir.string());
  std::filesystem::remove_all(dir);
  ASSERT_EQ(run.exit_code, 0) << run.out;
  auto j = nlohmann::json::parse(run.summary());
  ASSERT_EQ(j["players"].size(), 1u);
  EXPECT_EQ(j["events"].value("BM", 0), 0) << "nothing went off on the way";
  // At most a Scout's shot or two as the trail passes the first one, patched by the kit.
  EXPECT_GT(j["players"][0]["health"].get<double>(), 90);
  EXPECT_EQ(j["events"].value("TxG", 0), 1) << "the kit's green number";
  EXPECT_EQ(j["events"].value("pl1_mon", 0), 3) << "two bronze coins and a silver one";
  EXPECT_EQ(j["events"].value("TxGL", 0), 3);
}

}  // namespace
