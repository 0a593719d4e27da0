/*
 * Checks the shop's rules on prices, caps, ownership and choice without any scene. The tank table
 * gives the base values and the global store holds the purse, bought steps and choices; shop_tanks
 * and owned_tanks combine both into a list of copies. A purchase updates the store and also the
 * copy passed in, so one copy can be used for several steps, while changes made directly in the
 * store need a new list. The last test plays the whole economy over 28 levels.
 */
#include "game/shop/shop_stock.h"

#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/store/key_value_store.h"
#include "game/core/save_catalogue.h"
#include "game/core/save_keys.h"
#include "game/tank/tank_property_json.h"
#include "store/store_test_support.h"

namespace {

using shop::Stat;

class ShopStock : public ::testing::Test {
 protected:
  // The store is shared by the whole process, so leftovers from another test would change purse
  // and ownership here.
  void SetUp() override { engine::global_store().reset_in_memory(); }
  void TearDown() override { engine::global_store().reset_in_memory(); }
  engine::Runtime rt;
  TankPropertyJson& table = TankPropertyJson::instance(rt);
  TankPropertyShop tank(int type) {
    // The loop's range is a member of a temporary list, which keeps that whole list alive until
    // the loop ends. The tank is returned by value, so it does not depend on the list.
    for (auto& t : shop::shop_tanks(table, save_keys::kTankSelected).tanks)
      if (t.m_type == type) return t;
    // A hidden tank is not listed, so it is built from the table alone, without stored steps or
    // ownership.
    return TankPropertyShop(table.getTankProperty(type));
  }
  void money(int m) { engine::global_store().set_int(save_keys::kMoney, m); }
};

// The planned pace: each step costs its unit times the steps already bought plus one, and the
// caps stop health and armour at 6 and the rest at 4.
TEST_F(ShopStock, StepsCostTheirUnitTimesTheNextStepUpToTheCap) {
  struct Case { int type; Stat stat; int unit; int cap; };
  for (Case c : {Case{1, Stat::HEALTH, 60, 6}, Case{1, Stat::ARMOR, 40, 6}, Case{1, Stat::DAMAGE, 80, 4},
                 Case{2, Stat::SPEED, 70, 4}, Case{7, Stat::RELOAD, 870, 4}}) {
    // Each case starts from an empty store, so steps and money spent by the case before do not
    // count.
    engine::global_store().reset_in_memory();
    // Tank 1 is owned without a stored key; the others must be marked as owned before they take
    // steps.
    if (c.type != 1) engine::global_store().set_int(save_keys::tank_key(c.type, save_keys::kTankIsBuy), 1);
    money(1000000);
    TankPropertyShop t = tank(c.type);
    int spent = 0;
    for (int step = 0; step < c.cap; ++step) {
      // The price follows the count in t, which buy_step raises. For tank 1's health that is 60,
      // 120 and so on up to 360, 1260 in all.
      ASSERT_EQ(shop::next_step_price(t, c.stat), c.unit * (step + 1)) << c.type << " step " << step;
      EXPECT_TRUE(shop::buy_step(t, c.stat));
      spent += c.unit * (step + 1);
    }
    EXPECT_FALSE(shop::can_add(t, c.stat)) << "capped at " << c.cap;
    EXPECT_FALSE(shop::buy_step(t, c.stat)) << "a buy past the cap is refused";
    EXPECT_EQ(SaveCatalogue::money(), 1000000 - spent);
    EXPECT_EQ(SaveCatalogue::tank_upgrade(c.type, shop::step_suffix(c.stat)), c.cap);
  }
}

TEST_F(ShopStock, PayingNeedsTheWholePriceAndANegativePriceCostsOne) {
  money(100);
  EXPECT_FALSE(shop::pay(101));
  EXPECT_EQ(SaveCatalogue::money(), 100);
  EXPECT_TRUE(shop::pay(100));
  EXPECT_EQ(SaveCatalogue::money(), 0);
  // The purse is empty, so even the price of 1 cannot be paid.
  EXPECT_FALSE(shop::pay(-5)) << "counts as 1";
  money(3);
  EXPECT_TRUE(shop::pay(-5));
  EXPECT_EQ(SaveCatalogue::money(), 2);
}

TEST_F(ShopStock, UnlockingCostsTheTankAndDoesNotChooseIt) {
  money(900);
  TankPropertyShop t = tank(2);
  EXPECT_FALSE(shop::can_add(t, Stat::HEALTH)) << "locked tanks take no steps";
  EXPECT_TRUE(shop::unlock(t));
  // Tank 2 costs 800, which leaves 100 of the 900.
  EXPECT_EQ(SaveCatalogue::money(), 100);
  EXPECT_TRUE(SaveCatalogue::tank_owned(2));
  EXPECT_EQ(SaveCatalogue::tank_selected(1), 1);
  EXPECT_FALSE(shop::unlock(t)) << "owned already: nothing is paid twice";
  EXPECT_EQ(SaveCatalogue::money(), 100);
  TankPropertyShop rich = tank(3);
  EXPECT_FALSE(shop::unlock(rich)) << "2200 is more than the purse";
  EXPECT_FALSE(SaveCatalogue::tank_owned(3));
}

// A phone may kill the game right after the tap: what was bought is on disk already.
TEST_F(ShopStock, PurchasesAreOnDiskAtOnce) {
  store_test::TempDir dir;
  ASSERT_TRUE(engine::global_store().open(dir.path()));
  money(1000);
  TankPropertyShop t = tank(2);
  ASSERT_TRUE(shop::unlock(t));
  ASSERT_TRUE(shop::buy_step(t, Stat::ARMOR));
  shop::choose(t);
  // Opened while the global store is still in use, so nothing but data already written can be
  // found here.
  engine::KeyValueStore reopened;
  ASSERT_TRUE(reopened.open(dir.path()));
  // 800 for the tank and 70 for its first armour step leave 130.
  EXPECT_EQ(reopened.get_int(save_keys::kMoney), 1000 - 800 - 70);
  EXPECT_EQ(reopened.get_int("Tank_2_isbuy"), 1);
  EXPECT_EQ(reopened.get_int("Tank_2_buyarmor"), 1);
  EXPECT_EQ(reopened.get_int(save_keys::kTankSelected), 2);
}

TEST_F(ShopStock, ListsShownTanksWithTheirStateAndTheChosenOne) {
  auto& store = engine::global_store();
  shop::TankList list = shop::shop_tanks(table, save_keys::kTankSelected);
  ASSERT_EQ(list.tanks.size(), 7u) << "the hidden tank is left out";
  // An index into the list, not a tank type: the starter of type 1 sits at 0.
  EXPECT_EQ(list.current, 0);
  EXPECT_EQ(list.tanks[0].m_is_buy, 1) << "the starter is always owned";
  EXPECT_EQ(list.tanks[1].m_is_buy, 0);

  store.set_int("Tank_8_hide", 0);
  store.set_int("Tank_3_isbuy", 1);
  store.set_int("Tank_3_buyreload", 2);
  store.set_int(save_keys::kTankSelected, 8);
  // The list is a snapshot, so it has to be built again to show the values stored above.
  list = shop::shop_tanks(table, save_keys::kTankSelected);
  ASSERT_EQ(list.tanks.size(), 8u) << "a stored hide of 0 shows it";
  EXPECT_EQ(list.tanks[list.current].m_type, 8);
  EXPECT_EQ(list.tanks[2].m_buy_reload, 2);

  store.set_int(save_keys::kTankSelected, 99);
  EXPECT_EQ(shop::shop_tanks(table, save_keys::kTankSelected).current, 0) << "an unknown choice shows the first";
}

TEST_F(ShopStock, PlayerTwoChoosesOnlyAmongOwnedShownTanks) {
  auto& store = engine::global_store();
  store.set_int("Tank_4_isbuy", 1);
  store.set_int("Tank_8_isbuy", 1);  // owned but hidden
  store.set_int(save_keys::kTankSelected2, 4);
  shop::TankList list = shop::owned_tanks(table, save_keys::kTankSelected2);
  ASSERT_EQ(list.tanks.size(), 2u);
  EXPECT_EQ(list.tanks[0].m_type, 1);
  EXPECT_EQ(list.tanks[1].m_type, 4);
  // Tank 4 is second among the owned tanks, so the index is 1 although its type is 4.
  EXPECT_EQ(list.current, 1);
}

}  // namespace

namespace {

// The economy's pace: with the planned income of each level and a buyer who takes the next
// tank as soon as the purse covers it and then the cheapest step of the tank driven, the shop's
// prices hand out a new tank before levels 5, 9, 14, 19, 24 and 28.
TEST_F(ShopStock, PlannedIncomeBuysTanksAtThePlannedPace) {
  const int income[28] = {162,  260,  325,  404,  648,  480,  653,  768,  1060, 776,  1069, 1530, 1959, 1200,
                          1388, 2009, 1335, 2406, 1661, 3068, 2378, 2798, 2404, 3120, 3084, 3555, 5899, 2220};
  shop::TankList list = shop::shop_tanks(table, save_keys::kTankSelected);
  // A reference, so that unlocking and buying steps change the tanks kept in the list; with copies
  // the ownership and prices would go stale from level to level.
  std::vector<TankPropertyShop>& tanks = list.tanks;
  std::size_t driven = 0;
  std::vector<int> new_tank_before;
  for (int level = 1; level <= 28; ++level) {
    // Nothing is bought before level 1, since no income has come in yet.
    if (level > 1) {
      // Only the next tank in line is tried. Tank 2 costs 800: levels 1 to 3 bring in 747, too
      // little before level 4 even with no steps bought, while level 4 raises the total to 1151.
      if (driven + 1 < tanks.size() && shop::unlock(tanks[driven + 1])) {
        shop::choose(tanks[++driven]);
        new_tank_before.push_back(level);
      }
      TankPropertyShop& t = tanks[driven];
      // Points into kAllStats, so it stays valid after the loop. The strict comparison gives a tie
      // to the earlier stat.
      const Stat* cheapest = nullptr;
      for (const Stat& s : shop::kAllStats)
        if (shop::can_add(t, s) && (!cheapest || shop::next_step_price(t, s) < shop::next_step_price(t, *cheapest)))
          cheapest = &s;
      // One step per level at most. If the purse does not cover it, the buy is refused and the
      // money is saved up.
      if (cheapest) shop::buy_step(t, *cheapest);
    }
    money(SaveCatalogue::money() + income[level - 1]);
  }
  EXPECT_EQ(new_tank_before, (std::vector<int>{5, 9, 14, 19, 24, 28}));
  EXPECT_EQ(SaveCatalogue::tank_selected(1), 7);
}

}  // namespace
