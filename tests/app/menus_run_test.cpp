// End to end through the executable: the shop keeps the purse it is given.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "support/run_game.h"

namespace {

namespace fs = std::filesystem;

struct MenusRun : ::testing::Test {
  fs::path dir;
  void SetUp() override {
    char tmpl[] = "/tmp/treadfire-menus-XXXXXX";
    dir = mkdtemp(tmpl);
  }
  void TearDown() override { fs::remove_all(dir); }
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

}  // namespace
