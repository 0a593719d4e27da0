/*
 * Tests the rules behind the menus: which levels are open, when to ask for a rating, which
 * languages count as declined consent and what the typed codes do. Most are functions that answer
 * from their arguments alone. The codes read and write the global store, so their fixture empties
 * it around each test. The last test puts level buttons under a menu and lets them act on stored
 * progress.
 */
#include <gtest/gtest.h>

#include "engine/store/key_value_store.h"
#include "game/core/save_catalogue.h"
#include "game/core/save_keys.h"
#include "game/menus/consent_default.h"
#include "game/menus/level_unlock.h"
#include "game/menus/rate_us_rule.h"
#include "game/menus/secret_codes.h"

namespace {

TEST(LevelUnlock, ButtonNamesGiveTheirLevel) {
  EXPECT_EQ(menus::level_number_from_name("Level12"), 12);
  // The digits are gathered from the whole name, so 1 and 5 join to 15. A name without digits, or
  // with a number too large for an int, gives no level.
  EXPECT_EQ(menus::level_number_from_name("L1x5"), 15);
  EXPECT_FALSE(menus::level_number_from_name("LevelX").has_value());
  EXPECT_FALSE(menus::level_number_from_name("Level12345678901").has_value());
}

// Progress is the highest open level, so with 5 the levels 1 to 5 are open. The next world needs
// progress past the last level of the page: 14 is not enough for a page ending at level 14, 15 is.
TEST(LevelUnlock, ProgressOpensLevelsAndTheNextWorld) {
  for (int level = 1; level <= 14; ++level) EXPECT_EQ(menus::level_open(level, 5), level <= 5) << level;
  EXPECT_FALSE(menus::next_world_open(14, 5, 1));
  EXPECT_FALSE(menus::next_world_open(14, 14, 1)) << "completing 14 is needed, not reaching it";
  EXPECT_TRUE(menus::next_world_open(14, 15, 1));
  EXPECT_TRUE(menus::next_world_open(14, 18, 1)) << "the level code";
  EXPECT_FALSE(menus::next_world_open(28, 40, 2)) << "the last world has no next page";
}

// Launch 3 is a single exception and not a multiple: 6, 9 and 12 stay quiet. The first argument is
// the stored rating mark, the last tells whether this run has already asked.
TEST(RatePrompt, AsksOnLaunchThreeAndMultiplesOfFiveOncePerRun) {
  for (int launch = 1; launch <= 16; ++launch) {
    bool due = launch == 3 || launch == 5 || launch == 10 || launch == 15;
    EXPECT_EQ(menus::rate_prompt_due(0, launch, false), due) << launch;
  }
  EXPECT_FALSE(menus::rate_prompt_due(0, 5, true)) << "once per run";
  EXPECT_FALSE(menus::rate_prompt_due(1, 5, false)) << "never after rating";
}

// Only the part before "-" or "_" decides, and it must match as a whole: "zh-tw" and "zh_CN"
// count, while "rus" is not taken for "ru". An empty language is not declined.
TEST(ConsentDefault, SomeLanguagesCountAsDeclined) {
  for (const char* lang : {"ru", "af", "zh-tw", "zh_CN", "uk", "vi", "ja"}) EXPECT_TRUE(menus::consent_declined_by_language(lang)) << lang;
  for (const char* lang : {"en", "de", "fr", "", "rus"}) EXPECT_FALSE(menus::consent_declined_by_language(lang)) << lang;
}

class SecretCodes : public ::testing::Test {
 protected:
  void SetUp() override { engine::global_store().reset_in_memory(); }
  void TearDown() override { engine::global_store().reset_in_memory(); }
};

TEST_F(SecretCodes, MoneyCodeWorksOnceWhateverTheCase) {
  // matched means the text is a known code, applied that it changed something this time. The
  // second entry is matched but pays nothing, so the money stays at 3000.
  menus::CodeResult r = menus::apply_code("GoldRush");
  EXPECT_TRUE(r.matched);
  EXPECT_TRUE(r.applied);
  EXPECT_EQ(SaveCatalogue::money(), 3000);
  r = menus::apply_code("goldrush");
  EXPECT_TRUE(r.matched) << "the gong still plays";
  EXPECT_FALSE(r.applied);
  EXPECT_EQ(SaveCatalogue::money(), 3000);
  EXPECT_FALSE(menus::apply_code("gold rush").matched);
}

TEST_F(SecretCodes, LevelCodeNeverLowersProgress) {
  engine::global_store().set_int(save_keys::kProgressLevel, 22);
  // The code raises progress to 18 at least: 22 stays 22 and 4 becomes 18. It counts as applied
  // even when progress was already higher.
  EXPECT_TRUE(menus::apply_code("frontline").applied);
  EXPECT_EQ(SaveCatalogue::progress_level(), 22);
  engine::global_store().reset_in_memory();
  engine::global_store().set_int(save_keys::kProgressLevel, 4);
  menus::apply_code("FRONTLINE");
  EXPECT_EQ(SaveCatalogue::progress_level(), 18);
  // The store is not emptied this time, so the mark of the used code is still there and progress 2
  // is left alone.
  engine::global_store().set_int(save_keys::kProgressLevel, 2);
  EXPECT_FALSE(menus::apply_code("frontline").applied) << "once";
  EXPECT_EQ(SaveCatalogue::progress_level(), 2);
}

// Unlike the money and level codes this one leaves no used mark, so the second round must be
// applied as well.
TEST_F(SecretCodes, HiddenTankCodeShowsAndGivesTankEightAgainAndAgain) {
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(menus::apply_code("hydra").applied);
    EXPECT_EQ(SaveCatalogue::tank_hide(8, 1), 0);
    EXPECT_TRUE(SaveCatalogue::tank_owned(8));
  }
  EXPECT_EQ(menus::apply_code("showreel").effect, menus::CodeEffect::PREVIEW);
}

}  // namespace

#include "engine/ui/button.h"
#include "game/level_flow/main_menu_manager.h"
#include "game/menus/button_level.h"
#include "support/scenario.h"

namespace {

// The older level menu's buttons ask the menu two levels up how far the player has come.
TEST(ButtonLevel, OpensUpToTheMenusProgressAndLeavesTheRest) {
  test::Scenario s;
  engine::global_store().set_int(save_keys::kProgressLevel, 3);
  engine::Object* menu = s.scene().create_object("OldMenu");
  menu->add_component<MainMenuManager>();
  // This middle object gives the buttons the depth they expect; placed directly under the menu
  // they would look one level too high.
  engine::Object* row = s.scene().create_object("Buttons", menu);
  std::vector<engine::Button*> buttons;
  for (int level : {1, 3, 4}) {
    engine::Object* b = s.scene().create_object("Level" + std::to_string(level), row);
    buttons.push_back(b->add_component<engine::Button>());
    // Starting switched off shows that the component does the enabling: with progress 3, levels 1
    // and 3 are turned on and level 4 stays as it was.
    buttons.back()->set_interactable(false);
    b->add_component<ButtonLevel>()->m_my_level = level;
  }
  s.step();
  EXPECT_TRUE(buttons[0]->interactable);
  EXPECT_TRUE(buttons[1]->interactable);
  EXPECT_FALSE(buttons[2]->interactable);
}

}  // namespace
