/*
 * Takes a running level through death, continues, respawns, pause and victory, and checks what the
 * player would see and what is kept. The tests broadcast the events that the game itself sends or
 * press the panels' buttons, then read the panels, the wallet, the time scale, the run's outcome
 * and the number of revive broadcasts. Panels and scene changes come with a delay, so the number
 * of frames stepped between an action and its check is part of each test. Most begin with the
 * briefing already sent away, since it stops the clock while it is open.
 */
#include <filesystem>

#include "engine/ui/text.h"
#include "game/core/game_events.h"
#include "game/core/run_report.h"
#include "level_flow_fixture.h"

namespace {

using flowtest::LevelFlow;

TEST_F(LevelFlow, OnePlayerDeathOpensTheGameOverPanelWithTheFirstPrice) {
  start();
  rt().messenger().broadcast(GameEvents::DestroyPlayer);
  game.step(3);
  EXPECT_FALSE(game_over()->isActivePanel()) << "after 0.1 s of game time";
  game.step(5);
  EXPECT_TRUE(game_over()->isActivePanel());
  EXPECT_EQ(at<engine::Text>("PanelGameOver/Panel/ButtonMoney/Text")->text, "1000");
  // The run counts as lost as soon as the panel opens, even though a continue is still on offer.
  EXPECT_EQ(run_outcome().result, RunResult::kLost);
}

// The price doubles with each paid continue, 1000, 2000, 4000, so 3500 coins pay for two: 3500 -
// 1000 - 2000 = 500.
TEST_F(LevelFlow, PaidContinuesDoubleAndTheFreeOneIsAlwaysThere) {
  start(false, 3500);
  // Ten frames are enough for the delay before the panel opens. A failed ASSERT in here leaves
  // only the lambda, not the test.
  auto die = [&] {
    rt().messenger().broadcast(GameEvents::DestroyPlayer);
    game.step(10);
    ASSERT_TRUE(game_over()->isActivePanel());
  };
  die();
  click("PanelGameOver/Panel/ButtonMoney");
  EXPECT_EQ(money(), 2500);
  // The store is checked while the level is still running: a purchase is written at once and does
  // not wait for the level to end.
  EXPECT_EQ(engine::global_store().get_int("MONEY"), 2500);
  EXPECT_EQ(count("pl1_rest_life"), 1);
  EXPECT_TRUE(briefing()->isActivePanel()) << "the briefing comes back and holds the game";
  EXPECT_EQ(time_scale(), 0);
  click("PanelText/Panel/ButtonStart");
  // The clock has to run again before the next death, because the delay before the panel opens is
  // counted in game time and would not pass while the game is held.
  game.step(40);
  EXPECT_EQ(time_scale(), 1);

  die();
  EXPECT_EQ(at<engine::Text>("PanelGameOver/Panel/ButtonMoney/Text")->text, "2000");
  EXPECT_TRUE(at<engine::Button>("PanelGameOver/Panel/ButtonMoney")->is_interactable());
  click("PanelGameOver/Panel/ButtonMoney");
  EXPECT_EQ(money(), 500);
  click("PanelText/Panel/ButtonStart");
  game.step(40);

  die();
  EXPECT_EQ(at<engine::Text>("PanelGameOver/Panel/ButtonMoney/Text")->text, "4000");
  EXPECT_FALSE(at<engine::Button>("PanelGameOver/Panel/ButtonMoney")->is_interactable());
  // Called directly, past the disabled button, to show that the manager checks the price for
  // itself.
  manager()->BuyLifeForMoney();  // too poor: nothing happens
  EXPECT_EQ(money(), 500);
  click("PanelGameOver/Panel/ButtonMove");
  EXPECT_EQ(money(), 500);
  EXPECT_EQ(count("pl1_rest_life"), 3);
  // The free continue counts like the paid ones, both as a revive and in the run's report.
  EXPECT_EQ(run_outcome().continues, 3);
}

TEST_F(LevelFlow, TheContinuePriceSaturates) {
  start(false, INT32_MAX);
  LevelManager* m = manager();
  // This is 1073741824, the smallest price whose double, 2147483648, no longer fits. The full
  // wallet can still pay it, so the purchase goes through and the new price stops at INT32_MAX.
  m->m_money_for_life = INT32_MAX / 2 + 1;
  m->BuyLifeForMoney();
  EXPECT_EQ(m->m_money_for_life, INT32_MAX);
  EXPECT_GE(money(), 0);
}

TEST_F(LevelFlow, TwoPlayersRespawnAfterTwentySecondsForOneCoin) {
  start(true, 10, "level_1");
  auto* text = at<engine::Text>("TextRestarLife_1");
  ASSERT_NE(text, nullptr);
  EXPECT_FALSE(text->object().active_self());
  rt().messenger().broadcast(GameEvents::DestroyPlayer);
  game.step();
  EXPECT_TRUE(text->object().active_self());
  EXPECT_EQ(text->text, "20");
  game.step_seconds(5);
  EXPECT_EQ(text->text, "15");
  // That makes 19.9 s and one frame since the death, just short of the twenty. The ten frames that
  // follow carry it over the end.
  game.step_seconds(14.9);
  EXPECT_EQ(count("pl1_rest_life"), 0);
  game.step(10);
  EXPECT_EQ(count("pl1_rest_life"), 1);
  EXPECT_FALSE(text->object().active_self());
  // The coin is taken when the tank returns, not when it dies: 10 - 1 = 9.
  EXPECT_EQ(money(), 9);
  EXPECT_EQ(count("TxN"), 1) << "-1 floats above the tank";
  EXPECT_FALSE(game_over()->isActivePanel());
}

TEST_F(LevelFlow, TwoPlayersBothDeadEndTheCountdownsAndOpenTheGameOverPanel) {
  start(true);
  rt().messenger().broadcast(GameEvents::DestroyPlayer);
  game.step_seconds(3);
  rt().messenger().broadcast(GameEvents::DestroyPlayerTwo);
  game.step(10);
  EXPECT_TRUE(game_over()->isActivePanel());
  EXPECT_FALSE(at<engine::Text>("TextRestarLife_1")->object().active_self());
  EXPECT_FALSE(at<engine::Text>("TextRestarLife_2")->object().active_self());
  // The first player's countdown had about 17 s left when the second died, so 20 s more would have
  // ended it if it were still running.
  game.step_seconds(20);
  EXPECT_EQ(count("pl1_rest_life"), 0) << "the stopped countdown never revives";
  // One continue brings back both players.
  click("PanelGameOver/Panel/ButtonMove");
  EXPECT_EQ(count("pl1_rest_life"), 1);
  EXPECT_EQ(count("pl2_rest_life"), 1);
}

TEST_F(LevelFlow, BackKeyPausesAndResumesButNotOverTheBriefing) {
  // The level is loaded directly because start() would send the briefing away. The player count
  // then has to be set by hand, as the canvas path used by the helpers depends on it.
  Dravo::Constants::is_two_player = false;
  ASSERT_TRUE(game.load("level_test"));
  game.step();
  ASSERT_TRUE(briefing()->isActivePanel());
  tap("Cancel");
  EXPECT_FALSE(pause()->isActivePanel()) << "the briefing holds the game already";
  click("PanelText/Panel/ButtonStart");
  game.step(40);
  ASSERT_EQ(time_scale(), 1);

  tap("Cancel");
  EXPECT_TRUE(pause()->isActivePanel());
  EXPECT_EQ(time_scale(), 0);
  tap("Cancel");  // the same key resumes
  // Closing takes a moment, so the panel is given 65 frames before it is expected to be gone.
  game.step(65);
  EXPECT_FALSE(pause()->isActivePanel());
  EXPECT_EQ(time_scale(), 1);
  tap("Pause");
  EXPECT_FALSE(pause()->isActivePanel()) << "within 1.2 s of the last opening";
  game.step_seconds(1.3);
  tap("pause_play");
  EXPECT_TRUE(pause()->isActivePanel());
}

TEST_F(LevelFlow, ExitFromThePauseLeavesForTheGameOverScreenOnceTimeRuns) {
  start();
  manager()->OpenPause();
  game.step(61);
  click("PanelPause/Panel/ButtonExit");
  // The button does not change the scene at once: half a minute's worth of nothing is not needed,
  // but after these 30 frames the level is still loaded, and the change comes within the next 2.2
  // s.
  game.step(30);
  EXPECT_EQ(rt().scene().name(), "level_test");
  game.step_seconds(2.2);
  EXPECT_EQ(rt().scene().name(), "game_over");
}

// The time scale belongs to the runtime and not to the scene, so a pause that was never closed
// would otherwise leave the next scene frozen.
TEST_F(LevelFlow, LeavingALevelWhilePausedRestartsTheClock) {
  start();
  manager()->OpenPause();
  ASSERT_EQ(time_scale(), 0);
  ASSERT_TRUE(game.load("menu"));
  EXPECT_EQ(time_scale(), 1);
}

// Adds nothing to the fixture; it only lists the tests below under a suite name of their own.
struct Progress : LevelFlow {};

TEST_F(Progress, AWonLevelMovesProgressOnOnceAndSavesAtOnce) {
  namespace fs = std::filesystem;
  char tmpl[] = "/tmp/treadfire-progress-XXXXXX";
  fs::path dir = mkdtemp(tmpl);
  struct Case {
    int stored;  // 0: absent
    int level;
    int after;   // 0: absent
  };
  // An absent key counts as level 1, so winning level 1 stores 2. Winning the level that progress
  // stands at moves it on, 3 to 4. Replaying an earlier one leaves 5 alone, and winning level 4
  // with nothing stored records nothing, as progress cannot skip ahead.
  for (Case c : {Case{0, 1, 2}, Case{3, 3, 4}, Case{5, 2, 5}, Case{0, 4, 0}}) {
    // The store is emptied and saved for each case, so that nothing from the previous one is left
    // in memory or on disk.
    engine::global_store().open(dir);
    engine::global_store().delete_all();
    if (c.stored) engine::global_store().set_int("PROGRESSLEVEL", c.stored);
    engine::global_store().save();
    start();
    // The small test map is loaded in each case, and this number alone says which level counts as
    // won.
    Dravo::Constants::number_last_scene = c.level;
    rt().messenger().broadcast(GameEvents::NextLevel);
    rt().messenger().broadcast(GameEvents::NextLevel);  // a second one changes nothing
    // A second store opened on the same directory sees only what has reached the disk, so it
    // proves the win was saved without waiting for the scene to change.
    engine::KeyValueStore on_disk;
    on_disk.open(dir);
    EXPECT_EQ(on_disk.has_key("PROGRESSLEVEL"), c.after != 0) << c.stored << " " << c.level;
    if (c.after) EXPECT_EQ(on_disk.get_int("PROGRESSLEVEL"), c.after) << c.stored << " " << c.level;
    EXPECT_EQ(run_outcome().result, RunResult::kWon);
  }
  // The shared store is taken off the directory before that is deleted, so that later tests do not
  // write to it.
  engine::global_store().reset_in_memory();
  fs::remove_all(dir);
}

TEST_F(Progress, TheBannerHoldsThenTheLevelFadesToTheResult) {
  start();
  rt().messenger().broadcast(GameEvents::NextLevel);
  auto* banner = at<engine::Text>("PanelText/TextBrifing");
  game.step();
  EXPECT_TRUE(banner->object().active_self());
  EXPECT_EQ(banner->text, "MISSION COMPLETE");
  rt().messenger().broadcast(GameEvents::DestroyPlayer);  // lost after won: the first result stays
  game.step_seconds(5.4);
  EXPECT_EQ(rt().scene().name(), "next_level");
  EXPECT_EQ(run_outcome().result, RunResult::kWon);
}

}  // namespace
