// treadfire --level-report: the counts of a small known map, a report for every campaign level
// with its mission and the plan's figure, and one clear message for a level that is not there.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "game/level_tools/level_report.h"
#include "game/register_game.h"

namespace {

nlohmann::json report_of(const std::string& name) {
  std::ostringstream out, err;
  EXPECT_EQ(level_report(name, out, err), 0) << err.str();
  return nlohmann::json::parse(out.str());
}

TEST(LevelReport, CountsWhatTheTestMapPlaces) {
  game::register_game_components();
  nlohmann::json r = report_of("level_test");
  EXPECT_EQ(r["mission"], "KILL_ALL_ENEMY");
  EXPECT_EQ(r["enemies"]["total"], 2);
  EXPECT_EQ(r["enemies"]["by_kind"]["Prefabs/Level/Target"], 2);
  EXPECT_EQ(r["buildings"]["by_kind"]["Prefabs/Level/Depot"], 1);
  EXPECT_EQ(r["pickups"]["coin"], 0);
  EXPECT_EQ(r["problems"]["errors"], 0);
  EXPECT_FALSE(r["money"].contains("plan"));  // not a campaign level
}

TEST(LevelReport, EveryCampaignLevelHasAMissionAndThePlansIncome) {
  game::register_game_components();
  for (int n = 1; n <= 28; ++n) {
    nlohmann::json r = report_of("level_" + std::to_string(n));
    EXPECT_FALSE(r["mission"].get<std::string>().empty()) << n;
    EXPECT_GT(r["enemies"]["total"].get<int>() + r["buildings"]["total"].get<int>(), 0) << n;
    EXPECT_GT(r["money"]["plan"].get<int>(), 0) << n;
    EXPECT_GT(r["money"]["estimate"].get<int>(), 0) << n;
  }
}

TEST(LevelReport, AMissingLevelIsOneMessage) {
  game::register_game_components();
  std::ostringstream out, err;
  EXPECT_EQ(level_report("level_99", out, err), 1);
  EXPECT_EQ(err.str(), "level_99: no level of that name (levels/level_99.tmj)\n");
  EXPECT_TRUE(out.str().empty());
}

}  // namespace
