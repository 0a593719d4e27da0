/*
 * Drives the menu scene headlessly through the player's own controls: tests put values into the
 * save store, open "menu", click buttons by hierarchy path, and then check which panels are shown,
 * which buttons are usable and what was saved. The fixture records the consent answer up front, so
 * a test starts on the main menu unless it wipes the store again. Saved values are written before
 * the scene opens, because the tests check the state the menu takes from them as it starts. Time
 * is stepped by hand, which matters for the panel slides and for the pause between two accepted
 * presses of the back key.
 */
#include <gtest/gtest.h>

#include "engine/input/virtual_input.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"
#include "game/core/constants.h"
#include "game/core/save_catalogue.h"
#include "game/core/save_keys.h"
#include "game/level_flow/next_load_scene.h"
#include "shop/shop_scene_fixture.h"

namespace {

// These two end in a slash so that a child's path can be appended; kPage1 and kPage2 name the page
// objects themselves.
constexpr const char* kWorld1 = "Canvas/PanelSelectLevel/World1/";
constexpr const char* kWorld2 = "Canvas/PanelSelectLevel/World2/";
constexpr const char* kPage1 = "Canvas/PanelSelectLevel/World1";
constexpr const char* kPage2 = "Canvas/PanelSelectLevel/World2";

struct MenuScene : screentest::SceneFixture {
  void SetUp() override { store().set_int(save_keys::kResultGdpr, 1); }  // no consent question in the way
  // Goes through the one-player button, so the menu is in one-player mode by the time world 1
  // shows.
  void to_world_1() {
    click("Canvas/PanelMainMenu/Panel/ButtonSelectLevel");
    click("Canvas/PanelSelectPlayerMode/Panel/ButtonPlayer_1");
  }
  // Press and release each get a frame of their own, so that a following call counts as a new
  // press and not as a key still held.
  void back() {
    game.press("Back");
    game.step();
    game.release("Back");
    game.step();
  }
  // The page must be given with its trailing slash (kWorld1, not kPage1), since the path is simply
  // joined: kWorld1 and 5 give ".../World1/PanelLevelButtons/Level5".
  bool level_open(const char* page, int level) { return usable(std::string(page) + "PanelLevelButtons/Level" + std::to_string(level)); }
};

TEST_F(MenuScene, ProgressOpensLevelButtonsAndTheNextWorld) {
  store().set_int(save_keys::kProgressLevel, 5);
  ASSERT_TRUE(open("menu"));
  to_world_1();
  ASSERT_TRUE(shown(kPage1));
  // The stored progress is the highest open level: with 5, levels 1 to 5 are usable and 6 to 14
  // are not.
  for (int level = 1; level <= 14; ++level) EXPECT_EQ(level_open(kWorld1, level), level <= 5) << level;
  EXPECT_FALSE(shown(std::string(kWorld1) + "ButtonNext")) << "world 1's highest level is 14";
}

TEST_F(MenuScene, CompletingWorldOneOpensTheSecondPage) {
  // 15 is one past world 1's last level, so the next page opens with its first level, 15, usable
  // and 16 still locked.
  store().set_int(save_keys::kProgressLevel, 15);
  ASSERT_TRUE(open("menu"));
  to_world_1();
  ASSERT_TRUE(shown(std::string(kWorld1) + "ButtonNext"));
  click(std::string(kWorld1) + "ButtonNext");
  // The pages replace each other; Next must hide the first one as well as show the second.
  EXPECT_FALSE(shown(kPage1));
  ASSERT_TRUE(shown(kPage2));
  EXPECT_TRUE(level_open(kWorld2, 15));
  EXPECT_FALSE(level_open(kWorld2, 16));
  EXPECT_EQ(game.find(std::string(kWorld2) + "ButtonNext"), nullptr) << "the last world has no next page";
  click(std::string(kWorld2) + "ButtonPrev");
  EXPECT_TRUE(shown(kPage1));
}

TEST_F(MenuScene, ALevelButtonHoldsTheLevelAndOpensTheShop) {
  // Starts from the opposite value, so the check after to_world_1() proves that the mode button
  // really wrote it.
  Dravo::Constants::is_two_player = true;
  ASSERT_TRUE(open("menu"));
  to_world_1();
  EXPECT_FALSE(Dravo::Constants::is_two_player) << "one player chosen";
  click(std::string(kWorld1) + "PanelLevelButtons/Level1", 2.0);
  EXPECT_EQ(game.scene().name(), "tank_shop");
  // The shop comes between the menu and the level, so the chosen level travels in NextLoadScene as
  // the scene to load next, with the menu as the one to return to.
  EXPECT_EQ(NextLoadScene::instance(game.runtime()).NextScene(), "level_1");
  EXPECT_EQ(NextLoadScene::instance(game.runtime()).PrevScene(), "menu");
}

TEST_F(MenuScene, BackKeyWalksBackAndAskedTwiceQuits) {
  ASSERT_TRUE(open("menu"));
  EXPECT_TRUE(shown("Canvas/ButtonExit"));
  click("Canvas/PanelMainMenu/Panel/ButtonSettings");
  ASSERT_TRUE(shown("Canvas/PanelSettings/Panel"));
  EXPECT_FALSE(shown("Canvas/ButtonExit")) << "the corner exit belongs to the main menu";
  back();
  // Outlasts the 1.2 s in which another back press is ignored, so the next back() is accepted.
  game.step_seconds(1.3);
  EXPECT_FALSE(shown("Canvas/PanelSettings/Panel"));
  EXPECT_TRUE(shown("Canvas/PanelMainMenu/Panel"));

  back();
  EXPECT_TRUE(shown("Canvas/PanelExit/Panel")) << "back on the main menu asks";
  back();
  EXPECT_FALSE(device().quit_requested()) << "a second press within 1.2 s is ignored";
  // Lets the 1.2 s run out; the press that follows is then taken as the answer to the exit
  // question.
  game.step_seconds(1.3);
  back();
  EXPECT_TRUE(device().quit_requested());
}

TEST_F(MenuScene, BackFromTheWorldPageLeadsToThePlayerModeOnly) {
  ASSERT_TRUE(open("menu"));
  to_world_1();
  game.step_seconds(1.3);
  back();
  game.step_seconds(1.0);
  EXPECT_FALSE(shown(kPage1));
  EXPECT_TRUE(shown("Canvas/PanelSelectPlayerMode/Panel"));
  EXPECT_FALSE(shown("Canvas/PanelMainMenu/Panel"));
}

TEST_F(MenuScene, FirstLaunchCreatesTheSwitchesAndLocksTheCodeButton) {
  ASSERT_TRUE(open("menu"));
  // The fallback -1 is a value no switch stores here, so reading 1 shows that opening the menu
  // wrote the key.
  EXPECT_EQ(store().get_int(save_keys::kMusicOn, -1), 1);
  EXPECT_EQ(store().get_int(save_keys::kSoundOn, -1), 1);
  EXPECT_EQ(store().get_int(save_keys::kPostProc, -1), 1);
  click("Canvas/PanelMainMenu/Panel/ButtonSettings");
  EXPECT_FALSE(usable("Canvas/PanelSettings/Panel/ButtonCode"));
  part<engine::Toggle>("Canvas/PanelSettings/Panel/ToggleSound")->set_is_on(false);
  // Changing the toggle writes the store at once, with no need to close the settings.
  EXPECT_EQ(store().get_int(save_keys::kSoundOn, -1), 0);
}

TEST_F(MenuScene, StoredSwitchesShowAndTheCodeWorksInCapitals) {
  store().set_int(save_keys::kMusicOn, 0);
  // With four launches counted the code button can be clicked, while on a first launch it is
  // locked.
  store().set_int(save_keys::kGameStart, 4);
  ASSERT_TRUE(open("menu"));
  // Read before the settings are opened: the toggle already holds the stored state while its panel
  // is closed.
  EXPECT_FALSE(part<engine::Toggle>("Canvas/PanelSettings/Panel/ToggleMusic")->get_is_on());
  click("Canvas/PanelMainMenu/Panel/ButtonSettings");
  click("Canvas/PanelSettings/Panel/ButtonCode");
  ASSERT_TRUE(shown("Canvas/PanelCode/Panel"));
  part<engine::InputField>("Canvas/PanelCode/Panel/InputFieldCode")->set_text("GOLDRUSH");
  click("Canvas/PanelCode/Panel/ButtonOK");
  EXPECT_EQ(SaveCatalogue::money(), 3000);
  EXPECT_TRUE(shown("Canvas/PanelCode/Panel")) << "the panel stays open";
}

TEST_F(MenuScene, ConsentDefaultFollowsTheDeviceLanguage) {
  for (const char* lang : {"ru", "en"}) {
    // Wipes the answer from SetUp() and what the previous language left behind, so that each round
    // starts undecided.
    store().reset_in_memory();
    device().set_language(lang);
    ASSERT_TRUE(open("menu"));
    bool declined = std::string(lang) == "ru";
    // For "ru" opening the menu records a refusal by itself, writing both keys; for "en" neither
    // answer is filled in and the question stays open.
    EXPECT_EQ(store().has_key(save_keys::kResultGdprSdk), declined) << lang;
    EXPECT_EQ(store().get_int(save_keys::kResultGdpr, 0), declined ? 1 : 0) << lang;
  }
}

TEST_F(MenuScene, ConsentAnswersAreStoredAndTheLastWins) {
  // Removes the answer SetUp() stored, which would keep the question from appearing.
  store().reset_in_memory();
  ASSERT_TRUE(open("menu"));
  ASSERT_TRUE(shown("Canvas/PanelGDPR/Panel")) << "asked on the first visit";
  button("Canvas/PanelGDPR/Panel/ButtonNo")->click();
  // kResultGdpr tells that the question was answered; the answer itself is in kResultGdprSdk, 1
  // for No and 0 for Yes.
  EXPECT_EQ(store().get_int(save_keys::kResultGdpr), 1);
  EXPECT_EQ(store().get_int(save_keys::kResultGdprSdk), 1);
  button("Canvas/PanelGDPR/Panel/ButtonYES")->click();
  EXPECT_EQ(store().get_int(save_keys::kResultGdprSdk), 0);
}

}  // namespace

namespace {

TEST_F(MenuScene, TheRatingPromptAsksOnTheThirdLaunchOnceAndBackClosesIt) {
  store().set_int(save_keys::kGameStart, 3);
  ASSERT_TRUE(open("menu"));
  ASSERT_TRUE(shown("Canvas/RateUs/Panel"));
  back();
  game.step_seconds(1.0);
  EXPECT_FALSE(shown("Canvas/RateUs/Panel"));
  EXPECT_TRUE(shown("Canvas/PanelMainMenu/Panel")) << "back closed only the prompt";
  // A second visit in the same run, with the launch count not touched by the test, must not ask
  // again.
  ASSERT_TRUE(open("menu"));
  EXPECT_FALSE(shown("Canvas/RateUs/Panel")) << "once per run";
}

}  // namespace
