// The heads-up counters and bars, on the real one-player canvas.
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/game_events.h"
#include "game/hud/enemy_hp_bar.h"
#include "game/hud/manager_hp_bar.h"
#include "level_flow_fixture.h"

namespace {

using flowtest::LevelFlow;

TEST_F(LevelFlow, CountersAddUpAndReachTheStoreWhenTheLevelEnds) {
  // The store is filled before the level starts, so that the counters begin from these totals. The
  // score is kept as text because 9000000000 is beyond a 32-bit integer, which ends at 2147483647.
  engine::global_store().set_int("KILL_ENEMY", 7);
  engine::global_store().set_string("SCORE", "9000000000");
  start(false, 100);
  auto& m = rt().messenger();
  m.broadcast(GameEvents::pl1_mon, 50);
  m.broadcast(GameEvents::pl1_mon, -1);
  m.broadcast(GameEvents::pl1_sc, 30);
  m.broadcast(GameEvents::kill);
  m.broadcast(GameEvents::kill);
  EXPECT_EQ(at<engine::Text>("Money/Text")->text, "149");
  EXPECT_EQ(at<engine::Text>("Kills/Text")->text, "2") << "the level's kills only";
  // The level's own figures leave out what the player brought along: 50 - 1 = 49 gold, while the
  // counter shows 100 + 49 = 149.
  EXPECT_EQ(Dravo::Constants::GoldLevel(), 49);
  EXPECT_EQ(Dravo::Constants::ScoreLevel(), 30);
  EXPECT_EQ(Dravo::Constants::KillEnemyLevel(), 2);
  // Loading another scene ends the level, and that is when the totals are written: 7 + 2 = 9 kills
  // and 9000000000 + 30 points.
  ASSERT_TRUE(game.load("next_level"));
  EXPECT_EQ(engine::global_store().get_int("MONEY"), 149);
  EXPECT_EQ(engine::global_store().get_int("KILL_ENEMY"), 9);
  EXPECT_EQ(engine::global_store().get_string("SCORE"), "9000000030");
}

// Adding 50 to a wallet 5 short of the limit would overflow, as would one more kill on a full
// count. Both must stop at INT32_MAX and not wrap to a negative number, on the counter and in the
// store alike.
TEST_F(LevelFlow, MoneyAndKillsSaturate) {
  engine::global_store().set_int("KILL_ENEMY", INT32_MAX);
  start(false, INT32_MAX - 5);
  rt().messenger().broadcast(GameEvents::pl1_mon, 50);
  rt().messenger().broadcast(GameEvents::kill);
  EXPECT_EQ(money(), INT32_MAX);
  ASSERT_TRUE(game.load("menu"));
  EXPECT_EQ(engine::global_store().get_int("MONEY"), INT32_MAX);
  EXPECT_EQ(engine::global_store().get_int("KILL_ENEMY"), INT32_MAX);
}

TEST_F(LevelFlow, HealthBarsFillByTheirMaximumAndStayEmptyWithoutOne) {
  start();
  auto* hp = at<engine::Image>("HpBar/ImageHpBg/ImageHpBar");
  auto* arm = at<engine::Image>("HpBar/ImageHpBg/ImageArmBar");
  ASSERT_NE(hp, nullptr);
  auto& m = rt().messenger();
  struct Case {
    float value, maximum, fill;
  };
  // The fill is value / maximum held between 0 and 1: 50/100 gives 0.5, 150/100 stops at 1 and
  // -5/100 at 0. A maximum of zero or less gives an empty bar and no division.
  for (Case c : {Case{50, 100, 0.5f}, Case{150, 100, 1}, Case{-5, 100, 0}, Case{50, 0, 0}, Case{50, -3, 0}}) {
    // The maximum is sent first, so that the value after it is measured against this case's
    // maximum and not the previous one's.
    m.broadcast("pl1_maxhp", c.maximum);
    m.broadcast("pl1_hp", c.value);
    m.broadcast("pl1_maxarm", c.maximum);
    m.broadcast("pl1_arm", c.value);
    EXPECT_FLOAT_EQ(hp->get_fill_amount(), c.fill) << c.value << "/" << c.maximum;
    EXPECT_FLOAT_EQ(arm->get_fill_amount(), c.fill) << c.value << "/" << c.maximum;
  }
  m.broadcast("pl2_hp", 10.0f);  // no player 2 bar in a one-player game: nothing happens
}

TEST_F(LevelFlow, TheEnemyBarShowsTheLastHitThenFades) {
  start();
  auto* bar = at<engine::Image>("EnemyHpBar/ImageEnemyHpBar");
  auto* frame = at<engine::Image>("EnemyHpBar");
  EXPECT_EQ(frame->color.a, 0) << "nothing hit yet";
  // A killing blow can report health below zero, which has to show as an empty bar. The next hit
  // gives 20/80 = 0.25.
  rt().messenger().broadcast(GameEvents::EHP, -20.0f, 80.0f);
  EXPECT_EQ(bar->get_fill_amount(), 0);
  rt().messenger().broadcast(GameEvents::EHP, 20.0f, 80.0f);
  EXPECT_FLOAT_EQ(bar->get_fill_amount(), 0.25f);
  game.step_seconds(0.25);
  EXPECT_FLOAT_EQ(frame->color.a, 1) << "full at first";
  // This is 2.75 s after the hit, and the bar is about half faded. The range leaves room for the
  // exact frame on which the fade began.
  game.step_seconds(2.5);
  EXPECT_GT(frame->color.a, 0.4f);
  EXPECT_LT(frame->color.a, 0.6f);
  rt().messenger().broadcast(GameEvents::EHP, 10.0f, 80.0f);
  game.step_seconds(0.25);
  EXPECT_FLOAT_EQ(frame->color.a, 1) << "a new hit starts afresh";
  // Counted from the second hit this makes 5.75 s, by which time both the frame and the bar inside
  // it are fully transparent.
  game.step_seconds(5.5);
  EXPECT_EQ(frame->color.a, 0);
  EXPECT_EQ(bar->color.a, 0);
}

TEST_F(LevelFlow, FloatingTextsTakeTheirColourAndDriftBackToThePool) {
  start();
  rt().messenger().broadcast(GameEvents::TxGL, engine::Vec3(10, 5, 0), std::string("+5"));
  engine::Object* texts = game.find("Interface/WorldTexts");
  ASSERT_NE(texts, nullptr);
  engine::Text* t = nullptr;
  // Waiting texts stay in the pool as inactive children, so the active child is the one the
  // broadcast just took.
  for (std::size_t i = 0; i < texts->child_count(); ++i)
    if (texts->child(i)->active_self()) t = texts->child(i)->get_component<engine::Text>();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->text, "+5");
  EXPECT_EQ(t->color, (engine::Color{1, 0.95f, 0, 1}));
  // Read before any frame runs, so the drift has not moved it yet. The text starts up to 0.6 left
  // or 0.4 right of the given x, and 1e-4 allows for float rounding.
  const float x = t->object().position().x;
  EXPECT_GE(x, 10 - 0.6f - 1e-4f);
  EXPECT_LE(x, 10 + 0.4f + 1e-4f);
  // The text is switched off and not destroyed, so t can still be read afterwards.
  game.step_seconds(3);
  EXPECT_FALSE(t->object().active_self()) << "back in the pool";
}

}  // namespace
