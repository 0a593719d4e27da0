// The automated player's dice are its own: its choices in a boss fight must not draw from the
// game's random stream, or a recording of an autoplayed run would not play back to the same game.
#include "game/autoplay/boss_tactic.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/random.h"
#include "game/autoplay/level_view.h"
#include "game/bosses/boss_stats_script_2.h"
#include "support/scenario.h"

namespace {

TEST(BossTactic, FightsTheHoveringBossWithoutTouchingTheGamesRandomStream) {
  test::Scenario game(7);
  ASSERT_TRUE(game.load_level("level_28"));
  engine::Runtime& rt = game.runtime();
  std::vector<BossStatsScript2*> bosses;
  for (std::size_t i = 0; i < rt.scene().root_count(); ++i) rt.scene().root(i)->get_components_in_children(bosses);
  ASSERT_EQ(bosses.size(), 1u);
  engine::Vec2 boss = bosses[0]->object().position().xy();

  autoplay::LevelView level;
  autoplay::BossTactic tactic;
  tactic.seed(3);
  autoplay::BossTactic::Situation s;
  s.view_half = {12.8f, 7.2f};
  int fought = 0;
  // Below the boss, inside the span it sweeps: the sweep turns back early now and then.
  for (int frame = 0; frame < 240; ++frame) {
    level.refresh(rt);
    s.here = boss + engine::Vec2{0.5f, -5.0f};
    engine::Random before = rt.random();
    engine::Vec2 move;
    if (tactic.steer(rt, level, s, move)) ++fought;
    engine::Random after = rt.random();
    ASSERT_EQ(before.next_u32(), after.next_u32()) << "frame " << frame;
    game.step();
  }
  EXPECT_GT(fought, 200) << "the boss is in sight, near";
}

}  // namespace
