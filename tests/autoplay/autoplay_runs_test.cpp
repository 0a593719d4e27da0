// The built-in player through the real executable: it takes the briefing's free boosts, and its
// own dice leave the game's random stream alone, so a recording of its input plays the same game.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/run_game.h"

namespace {

struct AutoplayRuns : test::RunFolderTest {};

TEST_F(AutoplayRuns, TakesBothBoostsAndItsRecordingPlaysBackTheSameGame) {
  const std::string recording = (dir / "autoplay.input").string();
  const std::string level = "--headless --seed 7 --until-result --seconds 90 --scene level_1 ";
  test::GameRun played =
      test::run_game(level + "--autoplay --record " + recording + " --save-dir " + (dir / "a").string());
  ASSERT_EQ(played.exit_code, 0) << played.out;
  ASSERT_FALSE(played.summary().empty()) << played.out;
  nlohmann::json line = nlohmann::json::parse(played.summary());
  EXPECT_EQ(line["events"].value("Damage_1_5", 0), 1) << line.dump();
  EXPECT_EQ(line["events"].value("Dollar2x", 0), 1) << line.dump();
  EXPECT_EQ(line["result"], "won") << line.dump();

  test::GameRun replayed = test::run_game(level + "--input " + recording + " --save-dir " + (dir / "b").string());
  ASSERT_EQ(replayed.exit_code, 0) << replayed.out;
  EXPECT_EQ(replayed.summary(), played.summary());
}

}  // namespace
