// The briefing, the result screen, the launch bookkeeping and the radar.
#include "engine/core/layers.h"
#include "engine/physics/box_collider.h"
#include "engine/store/key_value_store.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/game_events.h"
#include "game/level_flow/logo_script.h"
#include "game/level_flow/next_load_scene.h"
#include "game/level_flow/next_scene.h"
#include "game/missions/radar_system.h"
#include "level_flow_fixture.h"

namespace {

using flowtest::LevelFlow;

TEST_F(LevelFlow, TheBriefingShowsTheMissionOffersEachBoostOnceAndHoldsTheGame) {
  Dravo::Constants::is_two_player = false;
  ASSERT_TRUE(game.load("level_test"));
  game.step();
  EXPECT_EQ(time_scale(), 0);
  EXPECT_EQ(at<engine::Text>("PanelText/Panel/TextBriefing")->text, ">> KILL ALL ENEMY <<");
  // Shown again with its own number, so the header must come from the argument: 7 gives "MISSION
  // 7".
  briefing()->ShowPanel("KILL ALL ENEMY", 7, nullptr);
  EXPECT_EQ(at<engine::Text>("PanelText/Panel/TextHeader")->text, "MISSION 7");
  click("PanelText/Panel/ButtonDAMAGE");
  // The repeated press must not create a second boost object, which is why the count below is 1
  // after two clicks.
  click("PanelText/Panel/ButtonDAMAGE");
  click("PanelText/Panel/ButtonDoubleMoney");
  EXPECT_EQ(count("Damage_1_5"), 1);
  EXPECT_EQ(count("Dollar2x"), 1);
  game.step(40);
  EXPECT_EQ(time_scale(), 0) << "until the start button";
  click("PanelText/Panel/ButtonStart");
  // The pause outlasts the press: time is still at 0 after 20 more frames and runs after another
  // 15, by which point the panel has gone. The second press must neither restart nor shorten that
  // wait.
  click("PanelText/Panel/ButtonStart");
  game.step(20);
  EXPECT_EQ(time_scale(), 0);
  game.step(15);
  EXPECT_EQ(time_scale(), 1);
  EXPECT_FALSE(briefing()->isActivePanel());
}

TEST_F(LevelFlow, TheResultScreenTalliesKillsIntoThePurseAndLeadsToTheShop) {
  // Store and level tallies are filled before the scene loads, since the kill bonus is paid by the
  // first step: 12 kills at 10 each make 120, and 1000 + 120 = 1120.
  engine::global_store().set_int("MONEY", 1000);
  engine::global_store().set_int("KILL_ENEMY", 40);
  Dravo::Constants::set_last_scene("level_4");
  Dravo::Constants::set_KillEnemyLevel(12);
  Dravo::Constants::set_GoldLevel(350);
  ASSERT_TRUE(game.load("next_level"));
  game.step();
  EXPECT_EQ(engine::global_store().get_int("MONEY"), 1120) << "added before the totals show";
  // The lines need time to appear, so they are read after 4 seconds. The level's gold line adds
  // the bonus, 350 + 120 = 470, while the total shows the purse already paid.
  game.step_seconds(4);
  auto text = [&](const char* path) { return game.find(std::string("Canvas/PanelNextLevel/") + path)->get_component<engine::Text>()->text; };
  EXPECT_EQ(text("TextScore"), "12 * 10 = 120");
  EXPECT_EQ(text("TextTotalScore"), "40");
  EXPECT_EQ(text("TextGold"), "350 + 120 = 470");
  EXPECT_EQ(text("TextTotalGold"), "1120");
  test::Scenario::submit(game.find("Canvas/PanelNextLevel/ButtonNext"));
  // Pressed straight after Next, before the scene has changed. If the later choice won, the run
  // would not reach the shop with level_5 waiting, the level after the stored level_4.
  test::Scenario::submit(game.find("Canvas/PanelNextLevel/ButtonExit"));  // one choice per showing
  game.step_seconds(1.2);
  EXPECT_EQ(rt().scene().name(), "tank_shop");
  EXPECT_EQ(NextLoadScene::instance(rt()).NextScene(), "level_5");
}

// Level 28 is the last one. A number beyond it, such as 99, gets the same answer and not the name
// of a scene that does not exist.
TEST_F(LevelFlow, AfterTheLastLevelComesTheCongratulation) {
  EXPECT_EQ(NextScene::next_scene_after(rt(), 1), "level_2");
  EXPECT_EQ(NextScene::next_scene_after(rt(), 28), "congratulations");
  EXPECT_EQ(NextScene::next_scene_after(rt(), 99), "congratulations");
  ASSERT_TRUE(game.load("congratulations"));
  game.step();
  tap("Cancel");
  game.step_seconds(1.2);
  EXPECT_EQ(rt().scene().name(), "menu");
}

// The failed load must not leave the game on the old scene or on none: within two frames the menu
// is up.
TEST_F(LevelFlow, AMissingSceneLeadsToTheMenu) {
  ASSERT_TRUE(game.load("next_level"));
  rt().load_scene("level_99");
  game.step(2);
  EXPECT_EQ(rt().scene().name(), "menu");
}

// count_launch() works on the global store alone and returns whether to show the preview, so each
// row only describes stored values before and after.
TEST(LaunchScene, CountsLaunchesMigratesOnceAndDecidesThePreview) {
  struct Case {
    int game_start, progress, game_update, preview;  // -1: absent
    int launches_after, progress_after;
    bool show_preview;
  };
  // In the second row launch 4 becomes 5 and progress 5 becomes 7, because GameUpdate was absent.
  // The later rows already hold 99999, so their progress stays as it was. An absent progress reads
  // as 1 and is not raised.
  const Case cases[] = {
      {-1, -1, -1, -1, 1, 1, false},   // first launch
      {4, 5, -1, -1, 5, 7, false},     // an older installation: +2 once
      {5, 7, 99999, -1, 6, 7, true},   // launch 6 with progress 6 or more
      {5, 7, 99999, 1, 6, 7, false},   // the preview was seen
      {5, 3, 99999, 0, 6, 3, true},    // stored 0: shown
  };
  for (const Case& c : cases) {
    engine::KeyValueStore& s = engine::global_store();
    // Keys given as -1 must really be absent, so what the previous row stored is dropped first.
    s.reset_in_memory();
    if (c.game_start >= 0) s.set_int("GameStart", c.game_start);
    if (c.progress >= 0) s.set_int("PROGRESSLEVEL", c.progress);
    if (c.game_update >= 0) s.set_int("GameUpdate", c.game_update);
    if (c.preview >= 0) s.set_int("PREVIEW", c.preview);
    EXPECT_EQ(LogoScript::count_launch(), c.show_preview) << c.game_start;
    EXPECT_EQ(s.get_int("GameStart"), c.launches_after);
    EXPECT_EQ(s.get_int("PROGRESSLEVEL", 1), c.progress_after);
    EXPECT_EQ(s.get_int("GameUpdate"), 99999);
  }
  // The store is shared by the whole process; without this the last row would leak into later
  // tests.
  engine::global_store().reset_in_memory();
}

TEST_F(LevelFlow, TheRadarShowsEnemiesInRangeInProportion) {
  start(false, 0, "level_1");
  auto* radar = at<RadarSystem>("Radar");
  ASSERT_NE(radar, nullptr);
  engine::Object* tank = game.find("Level/Player")->child(0);
  engine::Object* enemies = game.find("Level/Enemy");
  // Only the two probes stay: the level's own enemies go.
  for (std::size_t i = 0; i < enemies->child_count(); ++i) enemies->child(i)->set_active(false);
  // Offsets are taken from the tank, so the expected positions on the radar do not depend on where
  // the level places the player.
  auto probe = [&](engine::Vec2 offset) {
    engine::Object* o = rt().scene().create_object("probe", enemies);
    o->set_layer(engine::layer_index("Enemy"));
    o->add_component<engine::BoxCollider>()->set_size({0.2f, 0.2f});
    o->set_position(tank->position().xy() + offset);
    return o;
  };
  engine::Object* near = probe({10, 0});
  // The range is 20 units: this probe lies just outside and gets no mark, which leaves exactly one
  // in the list.
  probe({20.01f, 0});
  game.step(3);
  ASSERT_EQ(radar->m_list_marks.size(), 1u);
  // Marks are kept 5 units inside the image edge. With an image 210 wide, half is 100, and an
  // enemy at 10 of 20 units is drawn at 50.
  const float half = radar->m_image_radar_width / 2 - 5;
  EXPECT_NEAR(radar->m_list_marks[0].m_point->local_position().x, half / 2, 1e-3);
  EXPECT_NEAR(radar->m_list_marks[0].m_point->local_position().y, 0, 1e-3);
  rt().messenger().broadcast(GameEvents::Radar, false);
  // Checked without a step: the broadcast itself empties the list and does not leave it to the
  // next update.
  EXPECT_TRUE(radar->m_list_marks.empty());
  game.step();
  EXPECT_TRUE(radar->m_list_marks.empty()) << "off: nothing is looked for";
  rt().messenger().broadcast(GameEvents::Radar, true);
  game.step(2);
  EXPECT_EQ(radar->m_list_marks.size(), 1u);
  near->set_active(false);
  game.step();
  EXPECT_TRUE(radar->m_list_marks.empty()) << "a killed enemy's point goes at once";
}

}  // namespace
