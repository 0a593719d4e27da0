// The animator-driven variants of the level's end and pause, and the progress rule they share.
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/events/messenger.h"
#include "engine/store/key_value_store.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/game_events.h"
#include "game/level_flow/global_settings_function.h"
#include "game/level_flow/level_progress.h"
#include "game/level_flow/pause.h"
#include "support/scenario.h"

namespace {

// Both calls pass the number 1 and differ only in the name, so it is the name that keeps the first
// from being recorded. The second stores 2, the level after the one won.
TEST(LevelProgress, TestLevelsNeverRecordProgress) {
  test::Scenario game;
  record_level_won("test_hunters", 1);
  EXPECT_FALSE(engine::global_store().has_key("PROGRESSLEVEL"));
  record_level_won("level_1", 1);
  EXPECT_EQ(engine::global_store().get_int("PROGRESSLEVEL"), 2);
}

TEST(GlobalSettings, TheContinueRisesByHalfItsFirstPrice) {
  test::Scenario game;
  engine::global_store().set_int("MONEY", 4000);
  engine::Scene& scene = game.runtime().scene();
  engine::Object* root = scene.create_object("Interface");
  // The root stays inactive until the button, its image and its text exist, because hooks run on
  // activation and should meet the finished tree.
  root->set_active(false);
  engine::Object* buy = scene.create_object("ButtonBuyLife", root);
  buy->add_component<engine::Image>();
  buy->add_component<engine::Button>();
  scene.create_object("Text", buy)->add_component<engine::Text>();
  auto* g = root->add_component<GlobalSettingsFunction>();
  root->set_active(true);
  // Tuning the panel writes the current price on the button and decides whether it can be pressed.
  // It is called again after the purchases, before the button is checked.
  g->tune_game_over_panel();
  EXPECT_EQ(buy->find("Text")->get_component<engine::Text>()->text, "1000");
  // The step is a fixed 500, half of the first 1000, and not a doubling: 4000 - 1000 - 1500 leaves
  // 1500, and the third continue costs 2000.
  for (int price : {1000, 1500}) {
    const int before = engine::global_store().get_int("MONEY");
    g->buy_life_for_money();
    EXPECT_EQ(engine::global_store().get_int("MONEY"), before - price);
  }
  EXPECT_EQ(g->m_money_for_life_player, 2000);
  g->buy_life_for_money();  // 1500 left: too little
  EXPECT_EQ(engine::global_store().get_int("MONEY"), 1500);
  g->tune_game_over_panel();
  EXPECT_FALSE(buy->get_component<engine::Button>()->is_interactable());
  // Two purchases went through and the third was refused, so the revive event went out twice: a
  // refusal must neither take money nor revive.
  EXPECT_EQ(game.runtime().messenger().broadcast_count("pl1_rest_life"), 2);
}

TEST(AnimatedPause, PauseTogglesAndPausePlayResumes) {
  test::Scenario game;
  engine::Scene& scene = game.runtime().scene();
  engine::Object* panel = scene.create_object("PanelPause");
  engine::Object* fade = scene.create_object("FadePause");
  engine::Object* o = scene.create_object("Pause");
  // The object is kept inactive while its two targets are filled in, so that the component wakes
  // with both already set.
  o->set_active(false);
  auto* p = o->add_component<Pause>();
  p->m_transform_panel_pause.target = panel->handle();
  p->m_fade_pause_image.target = fade->handle();
  o->set_active(true);
  game.step();
  EXPECT_FALSE(panel->active_self());
  // One whole tap. Press and release each get a frame of their own, so that the input sees both
  // changes.
  auto release = [&](const char* b) {
    game.press(b);
    game.step();
    game.release(b);
    game.step();
  };
  release("Pause");
  EXPECT_EQ(game.runtime().time().time_scale(), 0);
  EXPECT_TRUE(panel->active_self());
  EXPECT_TRUE(fade->active_self());
  release("Pause");
  EXPECT_EQ(game.runtime().time().time_scale(), 1);
  EXPECT_FALSE(fade->active_self());
  // The game is paused once more first, so the next tap has something to resume. It shows that
  // pause_play ends a pause that the other button began.
  release("Pause");
  release("pause_play");
  EXPECT_EQ(game.runtime().time().time_scale(), 1);
  EXPECT_FALSE(panel->active_self());
}

}  // namespace
