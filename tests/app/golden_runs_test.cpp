// Golden runs: recorded input on a level, whose summary line must stay the same run after run.
// Any change of behaviour shows here. When a change is meant (a level, a template or a rule
// changed on purpose), record the lines again and review the diff:
//
//   scripts/update-golden        (or TREADFIRE_UPDATE_GOLDEN=1 on this test)
//
// Each case plays tests/fixtures/golden/<input>.input and compares with <name>.summary.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "support/run_game.h"

namespace {

namespace fs = std::filesystem;

struct GoldenRun {
  const char* name;   // <name>.summary holds the line
  const char* scene;
  double seconds;
  int seed;
  const char* input;  // <input>.input
};

// Keep each to a few seconds of game: the first level, and the two boss levels.
const GoldenRun kRuns[] = {
    {"level_1_tour", "level_1", 7.5, 3, "level_1_tour"},
    {"level_14_drive", "level_14", 5, 5, "drive_and_fire"},
    {"level_28_drive", "level_28", 5, 5, "drive_and_fire"},
};

TEST(GoldenRuns, SummariesStayTheSame) {
  const fs::path folder = fs::path(TREADFIRE_TEST_FIXTURES) / "golden";
  const char* update_env = std::getenv("TREADFIRE_UPDATE_GOLDEN");
  const bool update = update_env && *update_env && std::string(update_env) != "0";
  for (const GoldenRun& g : kRuns) {
    SCOPED_TRACE(g.name);
    char tmpl[] = "/tmp/treadfire-golden-XXXXXX";
    fs::path save = mkdtemp(tmpl);
    auto run = test::run_game(std::string("--headless --scene ") + g.scene + " --seconds " + std::to_string(g.seconds) +
                              " --seed " + std::to_string(g.seed) + " --input " + (folder / (std::string(g.input) + ".input")).string() +
                              " --save-dir " + save.string());
    fs::remove_all(save);
    ASSERT_EQ(run.exit_code, 0) << run.out;
    ASSERT_FALSE(run.summary().empty()) << run.out;
    fs::path golden = folder / (std::string(g.name) + ".summary");
    if (update) {
      std::ofstream(golden, std::ios::binary) << run.summary() << "\n";
      std::cout << "recorded " << golden.string() << "\n";
      continue;
    }
    std::string expected = test::read_file(golden);
    while (!expected.empty() && (expected.back() == '\n' || expected.back() == '\r')) expected.pop_back();
    EXPECT_EQ(run.summary(), expected) << "the run changed; if that is meant, run scripts/update-golden and review the diff";
  }
}

}  // namespace
