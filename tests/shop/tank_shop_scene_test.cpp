/*
 * Plays through the tank shop scene by pressing its buttons: browsing, the buy dialog, capped
 * steps, choosing a tank and leaving for a level or the menu. Each test fills the global store
 * first and then opens the scene. A press on a step or on a locked tank only opens the dialog; its
 * buy button pays, after which panel labels, purse and stored keys must agree. With two players,
 * Play leads to a second panel before the level starts.
 */
#include <gtest/gtest.h>

#include "game/core/constants.h"
#include "game/core/save_catalogue.h"
#include "game/core/save_keys.h"
#include "game/level_flow/next_load_scene.h"
#include "shop/shop_scene_fixture.h"

namespace {

constexpr const char* kPanel = "Canvas/PanelShop/Panel/";
constexpr const char* kBuy = "Canvas/PanelBuyDialog/Panel/";

struct TankShopScene : screentest::SceneFixture {
  std::string shop(const std::string& part) { return kPanel + part; }
  std::string dialog(const std::string& part) { return kBuy + part; }
};

TEST_F(TankShopScene, EnteringKeepsThePurse) {
  store().set_int(save_keys::kMoney, 123);
  ASSERT_TRUE(open("tank_shop"));
  EXPECT_EQ(SaveCatalogue::money(), 123);
  EXPECT_EQ(text(shop("TextMoney")), "123");
  EXPECT_EQ(text(shop("TextTankName")), "Cub");
  // Ok! marks the tank already chosen, as against Select for one that is owned and Unlock for one
  // that is not.
  EXPECT_EQ(text(shop("ButtonBuyOrSelected/Text")), "Ok!");
}

TEST_F(TankShopScene, BrowsingWrapsAroundTheShownTanks) {
  ASSERT_TRUE(open("tank_shop"));
  // Going back from the first tank must land on the seventh, the last one shown, and going forward
  // from there returns to the first.
  click(shop("ButtonPrev"));
  EXPECT_EQ(text(shop("TextTankName")), "Lancer") << "the hidden eighth tank is not listed";
  click(shop("ButtonNext"));
  EXPECT_EQ(text(shop("TextTankName")), "Cub");
}

TEST_F(TankShopScene, AStepIsBoughtOncePerConfirmationAndSavedAtOnce) {
  store().set_int(save_keys::kMoney, 1000);
  ASSERT_TRUE(open("tank_shop"));
  click(shop("ButtonAddHP"));
  ASSERT_TRUE(shown("Canvas/PanelBuyDialog/Panel"));
  EXPECT_EQ(text(dialog("ButtonBuy/Text")), "60");
  EXPECT_EQ(text(dialog("TextPriceValue")), "60") << "the price beside \"Price:\"";
  // Pressed directly, with no frame between the two presses: click() would let the dialog finish
  // sliding away before the second.
  engine::Button* buy = button(dialog("ButtonBuy"));
  buy->click();
  buy->click();  // a second tap while it slides away
  game.step_seconds(0.7);
  // One payment of 60 from 1000; a second would have left less than 940 and raised the stored step
  // count to 2.
  EXPECT_EQ(SaveCatalogue::money(), 940);
  EXPECT_EQ(SaveCatalogue::tank_upgrade(1, save_keys::kTankBuyHealth), 1);
  EXPECT_EQ(text(shop("TextMoney")), "940");
  EXPECT_EQ(text(shop("PanelText/TextHP")), "125");
  EXPECT_FALSE(shown("Canvas/PanelBuyDialog/Panel"));
}

TEST_F(TankShopScene, TheBuyButtonWaitsForEnoughMoneyAndTheStoredPurseDecides) {
  store().set_int(save_keys::kMoney, 50);
  ASSERT_TRUE(open("tank_shop"));
  click(shop("ButtonAddHP"));
  EXPECT_FALSE(usable(dialog("ButtonBuy"))) << "60 is more than 50";
  click(dialog("ButtonBack"));
  // The dialog is closed and opened again so that its button is judged against the new purse.
  store().set_int(save_keys::kMoney, 100);
  click(shop("ButtonAddHP"));
  ASSERT_TRUE(usable(dialog("ButtonBuy")));
  store().set_int(save_keys::kMoney, 10);  // spent elsewhere while the dialog was open
  click(dialog("ButtonBuy"));
  // The button was enabled while the purse held 100, but the purchase checks the stored 10 again.
  // It is refused whole: no money is taken and no step is added.
  EXPECT_EQ(SaveCatalogue::money(), 10);
  EXPECT_EQ(SaveCatalogue::tank_upgrade(1, save_keys::kTankBuyHealth), 0);
}

TEST_F(TankShopScene, ALockedTankAsksForItsCostThenCanBeChosen) {
  store().set_int(save_keys::kMoney, 900);
  ASSERT_TRUE(open("tank_shop"));
  click(shop("ButtonNext"));
  EXPECT_EQ(text(shop("ButtonBuyOrSelected/Text")), "Unlock");
  EXPECT_TRUE(shown(shop("Cost")));
  EXPECT_EQ(text(shop("Cost/TextCost")), "800");
  EXPECT_FALSE(usable(shop("ButtonAddHP"))) << "no steps for a locked tank";
  click(shop("ButtonBuyOrSelected"));
  EXPECT_EQ(text(dialog("ButtonBuy/Text")), "800");
  click(dialog("ButtonBuy"));
  // 900 less the cost of 800. The tank is owned now, but the first one stays chosen until the next
  // press.
  EXPECT_EQ(SaveCatalogue::money(), 100);
  EXPECT_EQ(text(shop("ButtonBuyOrSelected/Text")), "Select") << "unlocking does not choose";
  click(shop("ButtonBuyOrSelected"));
  EXPECT_EQ(text(shop("ButtonBuyOrSelected/Text")), "Ok!");
  EXPECT_EQ(SaveCatalogue::tank_selected(1), 2);
  EXPECT_TRUE(usable(shop("ButtonAddArm")));
}

TEST_F(TankShopScene, CappedStepsDisableTheirButton) {
  // Health and speed are stored at their caps of 6 and 4, armour one below its cap of 6, so that
  // both sides of the limit show on one screen.
  store().set_int("Tank_1_buyhealth", 6);
  store().set_int("Tank_1_buyspeed", 4);
  store().set_int("Tank_1_buyarmor", 5);
  store().set_int(save_keys::kMoney, 100000);
  ASSERT_TRUE(open("tank_shop"));
  EXPECT_FALSE(usable(shop("ButtonAddHP")));
  EXPECT_FALSE(usable(shop("ButtonAddSpeed")));
  EXPECT_TRUE(usable(shop("ButtonAddArm")));
  EXPECT_EQ(text(shop("ButtonAddHP/TextPrice")), "max");
  EXPECT_EQ(text(shop("ButtonAddArm/TextPrice")), "+240") << "the sixth armour step: 40 x 6";
  EXPECT_EQ(text(shop("ButtonAddPower/TextPrice")), "+80");
}

TEST_F(TankShopScene, PlayFadesIntoTheHeldLevelAndMenuLeavesForTheMenu) {
  ASSERT_TRUE(open("tank_shop"));
  NextLoadScene::instance(game.runtime()).set_NextScene("test_small");
  // The longer settle time covers the fade and the scene change, which the usual 0.7 s would be
  // too short to rely on.
  click(shop("ButtonPlay"), 2.0);
  EXPECT_EQ(game.scene().name(), "test_small");

  ASSERT_TRUE(open("tank_shop"));
  click(shop("ButtonToMenu"), 2.0);
  EXPECT_EQ(game.scene().name(), "menu");
}

TEST_F(TankShopScene, TwoPlayersPickPlayerTwosTankFirst) {
  Dravo::Constants::is_two_player = true;
  // With the starter this makes two owned tanks, types 1 and 3. The unowned second tank must be
  // skipped when browsing.
  store().set_int("Tank_3_isbuy", 1);
  ASSERT_TRUE(open("tank_shop"));
  NextLoadScene::instance(game.runtime()).set_NextScene("test_small");
  // The first Play press stays in the shop and brings up player two's panel; the level loads from
  // that panel's own Play button.
  click(shop("ButtonPlay"), 1.2);
  ASSERT_EQ(game.scene().name(), "tank_shop");
  const std::string two = "Canvas/PanelSelectPlayerTwo/Panel/";
  ASSERT_TRUE(shown(two + "ButtonSelected"));
  EXPECT_EQ(text(two + "TextTankName"), "Cub");
  click(two + "ButtonNext");
  EXPECT_EQ(text(two + "TextTankName"), "Rattler") << "only owned tanks";
  click(two + "ButtonSelected");
  // Player two's choice has its own stored value, apart from the one for player one.
  EXPECT_EQ(SaveCatalogue::tank_selected_2(1), 3);
  click(two + "ButtonPlay", 2.0);
  EXPECT_EQ(game.scene().name(), "test_small");
}

}  // namespace

namespace {

TEST_F(TankShopScene, AnEmptyTankListShowsNothingToBrowseOrBuy) {
  // A stored 1 hides a tank, even the starter, so the list is empty when the scene opens. The
  // browse, buy and upgrade buttons must then be off, as there is no current tank for them to act
  // on.
  for (int type = 1; type <= 8; ++type) store().set_int(save_keys::tank_key(type, save_keys::kTankHide), 1);
  ASSERT_TRUE(open("tank_shop"));
  EXPECT_FALSE(usable(shop("ButtonPrev")));
  EXPECT_FALSE(usable(shop("ButtonNext")));
  EXPECT_FALSE(usable(shop("ButtonBuyOrSelected")));
  EXPECT_FALSE(usable(shop("ButtonAddHP")));
  EXPECT_TRUE(usable(shop("ButtonPlay"))) << "the level can still be started";
}

}  // namespace
