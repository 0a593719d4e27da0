// The building and trap test levels played in process: destroying every producer ends all
// production and wins the level, and the looped saw passes its road's points in order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/pool/object_pool.h"
#include "game/core/run_report.h"
#include "game/damage/damage_script.h"
#include "game/traps/saw.h"
#include "support/scenario.h"

namespace {

int tanks_spawned(test::Scenario& s) {
  int n = 0;
  for (auto& [path, count] : s.runtime().pool().spawn_counts())
    if (path.rfind("Prefabs/Tank/Enemy/", 0) == 0 && path.find("Bullets") == std::string::npos) n += int(count);
  return n;
}

TEST(BuildingLevels, DestroyingEveryProducerEndsProductionAndWinsTheLevel) {
  test::Scenario s;
  ASSERT_TRUE(s.load_level("test_producers"));
  s.step_seconds(13);
  ASSERT_GT(tanks_spawned(s), 0) << "they produce while the player is near";
  engine::Object* buildings = s.find("Level/Building");
  ASSERT_NE(buildings, nullptr);
  ASSERT_EQ(buildings->child_count(), 3u);
  while (buildings->child_count() > 0)
    buildings->child(0)->get_component<DamageScript>()->Damage(1e6f, Dravo::TypeObjectDamage::ENEMY, Dravo::TypeDamage::PHYSICAL);
  s.step();
  EXPECT_NE(s.find("Level/Enemy")->child_count(), 0u) << "their tanks were handed to the level";
  int after = tanks_spawned(s);
  // The win leaves for the result screen, which stops nothing the buildings would do.
  s.step_seconds(20);
  EXPECT_EQ(tanks_spawned(s), after) << "no building left to produce";
  EXPECT_EQ(run_outcome().result, RunResult::kWon) << "all buildings destroyed";
}

TEST(BuildingLevels, TheLoopedSawPassesItsPointsInOrder) {
  test::Scenario s;
  ASSERT_TRUE(s.load_level("test_saws"));
  auto* saw = s.find("Level/Traps/saw_loop")->get_component<Saw>();
  ASSERT_NE(saw, nullptr);
  std::vector<std::string> seen;
  for (int f = 0; f < 60 * 30; ++f) {
    s.step();
    WayPoint_v2* p = saw->m_curr_waypoint.get();
    if (p && (seen.empty() || seen.back() != p->object().name())) seen.push_back(p->object().name());
  }
  ASSERT_GE(seen.size(), 6u);
  // It joins the road at its nearest point and goes round, never back.
  for (std::size_t i = 1; i < seen.size(); ++i) {
    int a = seen[i - 1].back() - '0', b = seen[i].back() - '0';
    EXPECT_EQ(b, (a + 1) % 4) << seen[i - 1] << " then " << seen[i];
  }
}

}  // namespace
