/*
 * Checks the comfort settings where the player meets them: music volume, left-handed controls,
 * larger text and language. Volume and language are changed through the settings panel and must
 * act at once, while the left-handed and large-text choices are put into the store first and are
 * checked on a scene loaded afterwards. Level scenes get two frames after loading before their
 * controls or labels are examined.
 */
#include "game/menus/player_comfort.h"

#include <gtest/gtest.h>

#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_table.h"
#include "engine/ui/toggle.h"
#include "game/core/constants.h"
#include "game/core/save_keys.h"
#include "game/sound/sound_manager.h"
#include "shop/shop_scene_fixture.h"

namespace {

struct Comfort : screentest::SceneFixture {
  void SetUp() override { store().set_int(save_keys::kResultGdpr, 1); }
  void settings() { click("Canvas/PanelMainMenu/Panel/ButtonSettings"); }
};

TEST_F(Comfort, VolumeButtonsStepDownAndApplyAtOnce) {
  EXPECT_EQ(comfort::next_volume(100), 75);
  // A value between two steps drops to the next step below, so 26 gives 25, and 25 wraps round to
  // 100 instead of reaching 0.
  EXPECT_EQ(comfort::next_volume(26), 25);
  EXPECT_EQ(comfort::next_volume(25), 100);
  ASSERT_TRUE(open("menu"));
  settings();
  click("Canvas/PanelSettings/Panel/ButtonMusicVolume");
  // The store keeps a whole percentage and the sound manager a fraction, so 75 becomes 0.75.
  EXPECT_EQ(store().get_int(comfort::kMusicVolume), 75);
  EXPECT_FLOAT_EQ(SoundManager::instance(game.runtime()).musicVolume, 0.75f);
  EXPECT_EQ(text("Canvas/PanelSettings/Panel/ButtonMusicVolume/Text"), "Music volume 75%");
  part<engine::Toggle>("Canvas/PanelSettings/Panel/ToggleMusic")->set_is_on(false);
  EXPECT_FLOAT_EQ(SoundManager::instance(game.runtime()).musicVolume, 0.0f) << "the switch still mutes";
  EXPECT_FLOAT_EQ(SoundManager::instance(game.runtime()).soundVolume, 1.0f);
}

TEST_F(Comfort, LeftHandedControlsSwapSidesInALevel) {
  store().set_int(comfort::kLeftHanded, 1);
  ASSERT_TRUE(game.load("level_test"));
  game.step(2);
  engine::Object* controls = game.find("Interface/MobileSingleStickControl");
  ASSERT_NE(controls, nullptr);
  // A missing child leaves a null pointer here, which the assertion below reports before it is
  // used.
  auto* fire = controls->find("Fire") ? controls->find("Fire")->get_component<engine::RectTransform>() : nullptr;
  auto* move = controls->find("Move") ? controls->find("Move")->get_component<engine::RectTransform>() : nullptr;
  ASSERT_TRUE(fire && move);
  // Anchors run from 0 at the parent's left edge to 1 at its right, so 0 with a positive x lies
  // just inside the left edge.
  EXPECT_FLOAT_EQ(fire->anchor_min.x, 0) << "the fire button moves to the left edge";
  EXPECT_GT(controls->find("Fire")->local_position().x, 0);
  EXPECT_FLOAT_EQ(move->anchor_min.x, 0.5f) << "the driving stick takes the right half";
}

TEST_F(Comfort, LeftHandedTwoPlayerControlsMirrorInsideEachHalf) {
  store().set_int(comfort::kLeftHanded, 1);
  Dravo::Constants::is_two_player = true;
  ASSERT_TRUE(game.load("level_test"));
  game.step(2);
  engine::Object* controls = game.find("Interface/MobileSingleStickControlTwo");
  ASSERT_NE(controls, nullptr);
  auto rect = [&](const char* name) { return controls->find(name)->get_component<engine::RectTransform>(); };
  EXPECT_FLOAT_EQ(rect("Fire_1")->anchor_min.x, 0.5f) << "player 1's fire button: right edge of the left half";
  // Both fire buttons are anchored to the middle of the screen, so the sign of x tells them apart:
  // negative is on player 1's half, positive on player 2's.
  EXPECT_LT(controls->find("Fire_1")->local_position().x, 0);
  EXPECT_FLOAT_EQ(rect("Fire_2")->anchor_min.x, 0.5f) << "player 2's: left edge of the right half";
  EXPECT_GT(controls->find("Fire_2")->local_position().x, 0);
  EXPECT_FLOAT_EQ(rect("Move_1")->anchor_min.x, 0) << "each stick stays on its player's half";
  EXPECT_FLOAT_EQ(rect("Move_2")->anchor_min.x, 0.5f);
}

TEST_F(Comfort, LargerTextGrowsTheLabelsAndTheLevelHud) {
  ASSERT_TRUE(open("menu"));
  // The normal sizes are measured first in the same run, so the test doesn't depend on the font
  // sizes the scenes use.
  int normal = part<engine::Text>("Canvas/PanelMainMenu/Panel/Title")->font_size;
  ASSERT_TRUE(game.load("level_test"));
  game.step(2);
  engine::Object* money = game.find("Interface/Canvas/Money/Text");
  ASSERT_NE(money, nullptr);
  int hud_normal = money->get_component<engine::Text>()->font_size;
  store().set_int(comfort::kLargeText, 1);
  ASSERT_TRUE(open("menu"));
  // Adding 0.5 before the cut to int rounds to the nearest size: 14 becomes 16.8, then 17.3, then
  // 17.
  EXPECT_EQ(part<engine::Text>("Canvas/PanelMainMenu/Panel/Title")->font_size, int(normal * 1.2f + 0.5f));
  ASSERT_TRUE(game.load("level_test"));
  game.step(2);
  EXPECT_EQ(game.find("Interface/Canvas/Money/Text")->get_component<engine::Text>()->font_size,
            int(hud_normal * 1.2f + 0.5f));
}

TEST_F(Comfort, TheLanguageButtonSwitchesTheWholeMenu) {
  ASSERT_TRUE(open("menu"));
  settings();
  click("Canvas/PanelSettings/Panel/ButtonLanguage", 1.5);
  EXPECT_TRUE(engine::TextTable::of(game.runtime()).is("ru"));
  EXPECT_EQ(store().get_string("LANGUAGE"), "ru");
  // This label lies outside the settings panel that holds the button, so the switch has reached
  // the rest of the menu.
  EXPECT_EQ(text("Canvas/PanelMainMenu/Panel/ButtonSelectLevel/Text"), "Играть");
}

}  // namespace
