/*
 * Drives the menu's chest button and the tank upgrade screen through their real scenes, pressing
 * buttons by path and reading back labels, purse and stored keys. Values go into the global store
 * before open(), because the scenes read their state from it as they start. The chest tests move
 * the fake device's clock by hand, while the upgrade tests follow a purchase from the menu panel
 * through the dialog to the store. One test reopens the store from disk to prove that a purchase
 * was written.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "engine/core/device.h"
#include "engine/store/key_value_store.h"
#include "game/core/save_catalogue.h"
#include "game/core/save_keys.h"
#include "shop/shop_scene_fixture.h"

namespace {

constexpr const char* kChest = "Canvas/PanelMainMenu/Panel/ButtonChest";

struct ChestScene : screentest::SceneFixture {
  void SetUp() override { store().set_int(save_keys::kResultGdpr, 1); }
  std::string label() { return text(std::string(kChest) + "/TextTime"); }
};

TEST_F(ChestScene, PaysThenCountsDownItsHoursAndSurvivesARestart) {
  ASSERT_TRUE(open("menu"));
  ASSERT_TRUE(usable(kChest)) << "never opened: ready at once";
  EXPECT_EQ(label(), "0:00:00");
  click(kChest);
  // The whole purse is taken as the payment, so this relies on a purse that starts at 0.
  int paid = SaveCatalogue::money();
  EXPECT_GE(paid, 500);
  EXPECT_LE(paid, 999);
  EXPECT_FALSE(usable(kChest));
  EXPECT_EQ(SaveCatalogue::last_chest_open(), uint64_t(engine::utc_now_ticks(device())));

  // The fake device's clock stands still unless moved: 1 h and 0.4 s of the 4 h are gone.
  device().advance_seconds(3600.4);
  ASSERT_TRUE(open("menu"));  // a restart reads the stored opening
  EXPECT_FALSE(usable(kChest));
  EXPECT_EQ(label(), "3:00:00") << "10799.6 s left, rounded before splitting";
  device().advance_seconds(29);
  game.step();
  // 10799.6 - 29 leaves 10770.6 s, which rounds to 10771 s: 2 h, 59 min and 31 s.
  EXPECT_EQ(label(), "2:59:31");

  // Three more hours take the 10770.6 s left to 29.4 s past the end of the wait, so the button
  // comes back without reopening the scene.
  device().advance_seconds(3 * 3600);
  game.step(2);
  EXPECT_TRUE(usable(kChest));
  click(kChest);
  EXPECT_GT(SaveCatalogue::money(), paid) << "the second opening pays again";
}

// A clock wound back leaves the stored opening in the future: that counts as opening now, so
// the wait is one wait from here, not until the clock catches up.
TEST_F(ChestScene, AClockWoundBackWaitsOneWaitAtMost) {
  // Thirty days ahead in ticks of 100 ns. The int64_t cast keeps the product in 64 bits; about
  // 2.6e13 would overflow an int.
  store().set_string(save_keys::kLastChestOpen,
                     std::to_string(engine::utc_now_ticks(device()) + int64_t(30) * 24 * 3600 * 10000000));
  ASSERT_TRUE(open("menu"));
  EXPECT_FALSE(usable(kChest));
  // Opening the scene has rewritten the stored time to the present. Without that the wait would
  // start anew at each look and never end.
  EXPECT_EQ(SaveCatalogue::last_chest_open(), uint64_t(engine::utc_now_ticks(device())));
  device().advance_seconds(4 * 3600 + 1);
  game.step(2);
  EXPECT_TRUE(usable(kChest));
}

constexpr const char* kMenu = "Canvas/TankShop/PanelMenu/";
constexpr const char* kDialog = "Canvas/TankShop/PanelBuy/";

struct UpgradeScene : screentest::SceneFixture {
  std::string m(const std::string& p) { return kMenu + p; }
  std::string d(const std::string& p) { return kDialog + p; }
  // The settle time is short here; the tests only need the purchase and the refreshed labels.
  void ok() { click(d("ButtonOk"), 0.1); }
};

TEST_F(UpgradeScene, TheFirstTankIsOwnedAndTheSecondCostsTen) {
  store().set_int(save_keys::kMoney, 15);
  ASSERT_TRUE(open("tank_upgrade"));
  EXPECT_EQ(text(m("TextTankName")), "Zaru1990");
  EXPECT_EQ(text(m("ButtonBuyOrSelected/Text")), "Selected!");
  EXPECT_FALSE(usable(m("ButtonPrev")));
  click(m("ButtonNext"));
  EXPECT_EQ(text(m("TextTankName")), "MBT");
  EXPECT_EQ(text(m("ButtonBuyOrSelected/Text")), "Unlock");
  EXPECT_FALSE(usable(m("ButtonAddHP")));
  click(m("ButtonBuyOrSelected"));
  EXPECT_EQ(text(d("ButtonOk/TextPrice")), "10");
  ok();
  EXPECT_EQ(SaveCatalogue::money(), 5);
  EXPECT_EQ(store().get_int("TANK_2_IS_BUY"), 1);
  // Buying a tank makes it selectable but does not select it, so the label goes from Unlock to
  // Select and not to Selected!.
  EXPECT_EQ(text(m("ButtonBuyOrSelected/Text")), "Select");
  EXPECT_FALSE(shown(kDialog)) << "the dialog hides after buying";
}

TEST_F(UpgradeScene, FiveHealthStepsThenTheButtonStops) {
  store().set_int(save_keys::kMoney, 1000);
  // Starts one step below the cap, so a single purchase shows both the price of the fifth step and
  // the button switching off.
  store().set_int("TANK_1_MAX_HP", 4);
  ASSERT_TRUE(open("tank_upgrade"));
  click(m("ButtonAddHP"));
  EXPECT_EQ(text(d("ButtonOk/TextPrice")), "50");
  ok();
  EXPECT_EQ(SaveCatalogue::money(), 950);
  EXPECT_EQ(store().get_int("TANK_1_MAX_HP"), 5);
  EXPECT_FALSE(usable(m("ButtonAddHP")));
}

TEST_F(UpgradeScene, WeaponsAreBoughtThenChosenAndOkActsOnce) {
  store().set_int(save_keys::kMoney, 1000);
  ASSERT_TRUE(open("tank_upgrade"));
  EXPECT_FALSE(usable(m("ImWeapon3"))) << "no extra weapon owned yet";
  click(m("ImWeapon2"));
  EXPECT_EQ(text(d("ButtonOk/TextPrice")), "40");
  // The button is pressed directly, because click() steps the game after a press and the two
  // presses must come with no frame between them.
  engine::Button* ok_button = button(d("ButtonOk"));
  ok_button->click();
  ok_button->click();  // the second press finds nothing to buy and only hides
  game.step();
  EXPECT_EQ(SaveCatalogue::money(), 960);
  EXPECT_EQ(store().get_int("TANK_1_BULLET_BUY"), 1);
  EXPECT_EQ(store().get_int("TANK_1_BULLET"), 1);
  ASSERT_TRUE(usable(m("ImWeapon3")));
  click(m("ImWeapon3"));
  EXPECT_EQ(text(d("ButtonOk/TextPrice")), "120");
  ok();
  // The stored value goes from 1 to 3, not to 2, when the second extra weapon joins the first. The
  // chosen weapon is kept under its own key, so going back to the first one below leaves this
  // value alone.
  EXPECT_EQ(store().get_int("TANK_1_BULLET_BUY"), 3);
  click(m("ImWeapon2"));
  EXPECT_EQ(store().get_int("TANK_1_BULLET"), 1) << "owned: chosen without paying";
  EXPECT_EQ(SaveCatalogue::money(), 840);
}

TEST_F(UpgradeScene, PurchasesAreOnDiskAtOnce) {
  // mkdtemp writes the final name over the six X characters, so this must be a writable array and
  // not a pointer to a literal.
  char pattern[] = "/tmp/treadfire-upgrade-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  ASSERT_TRUE(store().open(pattern));
  store().set_int(save_keys::kMoney, 100);
  ASSERT_TRUE(open("tank_upgrade"));
  click(m("ButtonAddArm"));
  ok();
  // A second store on the same directory sees what has reached the disk, not what the first one
  // still holds in memory.
  engine::KeyValueStore reopened;
  ASSERT_TRUE(reopened.open(pattern));
  EXPECT_EQ(reopened.get_int("TANK_1_MAX_ARM"), 1);
  EXPECT_EQ(reopened.get_int(save_keys::kMoney), 85);
  // The global store outlives this test, so it is reset before its directory is deleted.
  store().reset_in_memory();
  std::filesystem::remove_all(pattern);
}

}  // namespace
