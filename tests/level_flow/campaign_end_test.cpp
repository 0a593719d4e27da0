// The campaign's end as a player who beats the last boss sees it: the Overseer's death wins
// level 28, the result screen follows, and its "next" leads to the congratulations, not to the
// shop (there is no level 29). The fight itself is the campaign test's; here the boss is
// brought to its last hit.
#include <vector>

#include "engine/core/object.h"
#include "game/bosses/boss_stats_script_2.h"
#include "game/core/run_report.h"
#include "game/damage/damage_script.h"
#include "level_flow_fixture.h"

namespace {

using flowtest::LevelFlow;

TEST_F(LevelFlow, BeatingTheLastBossLeadsThroughTheResultToTheCongratulations) {
  start(false, 0, "level_28");
  std::vector<BossStatsScript2*> bosses;
  for (std::size_t i = 0; i < rt().scene().root_count(); ++i) rt().scene().root(i)->get_components_in_children(bosses);
  ASSERT_EQ(bosses.size(), 1u) << "level 28 holds the Overseer";
  bosses[0]->m_health = 1;
  bosses[0]->object().get_component<DamageScript>()->Damage(5, Dravo::TypeObjectDamage::ENEMY, Dravo::TypeDamage::PHYSICAL);
  EXPECT_EQ(count("BossDestroy"), 1);
  for (int s = 0; s < 30 && rt().scene().name() == "level_28"; ++s) game.step_seconds(1);
  ASSERT_EQ(rt().scene().name(), "next_level");
  EXPECT_EQ(run_outcome().result, RunResult::kWon);
  game.step_seconds(4);  // the tally
  test::Scenario::submit(game.find("Canvas/PanelNextLevel/ButtonNext"));
  game.step_seconds(1.5);
  EXPECT_EQ(rt().scene().name(), "congratulations");
}

}  // namespace
