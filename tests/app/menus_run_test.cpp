// End to end through the executable: the shop keeps the purse it is given.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "support/run_game.h"

namespace {

namespace fs = std::filesystem;

struct MenusRun : test::RunFolderTest {
  nlohmann::json stored() {
    std::ifstream in(dir / "store.json");
    return nlohmann::json::parse(in, nullptr, false);
  }
};

TEST_F(MenusRun, TheShopLeavesThePurseAsItWas) {
  auto r = test::run_game("--headless --scene tank_shop --set MONEY=123 --frames 90 --save-dir " + dir.string());
  ASSERT_EQ(r.exit_code, 0) << r.out;
  EXPECT_EQ(nlohmann::json::parse(r.summary())["scene"], "tank_shop");
  std::string store = stored().dump();
  EXPECT_NE(store.find("\"MONEY\":123"), std::string::npos) << store;
}

// A player with a keyboard or gamepad: Play, back out of the player choice with Cancel, Play
// again, one player, level 1 on the first world page, and "Battle!" in the shop.
TEST_F(MenusRun, KeysLeadFromTheMenuThroughTheShopIntoLevelOne) {
  fs::path input = dir / "path.txt";
  std::ofstream(input) << "1.0 NavigateY -1\n1.1 NavigateY 0\n1.5 Submit 1\n1.6 Submit 0\n"  // focus Play, press it
                          "2.5 Cancel 1\n2.6 Cancel 0\n"                                        // back to the main menu
                          "4.0 Submit 1\n4.1 Submit 0\n5.5 Submit 1\n5.6 Submit 0\n"          // Play, one player
                          "7.0 Submit 1\n7.1 Submit 0\n"                                        // level 1
                          "10.0 Submit 1\n10.1 Submit 0\n";                                     // battle
  auto r = test::run_game("--headless --scene menu --set result_gdpr=1 --input " + input.string() +
                          " --frames 720 --save-dir " + dir.string());
  ASSERT_EQ(r.exit_code, 0) << r.out;
  EXPECT_EQ(nlohmann::json::parse(r.summary())["scene"], "level_1") << r.out;

}

}  // namespace
