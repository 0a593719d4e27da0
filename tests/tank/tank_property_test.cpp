/*
 * Checks how upgrade counts turn into tank stats and prices, and how a JSON table becomes rows
 * looked up by type. Shop rows are built in memory, and their upgrade counts are set by hand or
 * loaded from the global key-value store. The fixture tests parse text, load it into a table and
 * read rows back, while a log sink collects the reports about malformed input. The store and the
 * sink outlive a single test, so the code that changes them resets or restores them.
 */
#include <gtest/gtest.h>

#include "engine/assets/data_value.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/store/key_value_store.h"
#include "game/tank/tank_property.h"
#include "game/tank/tank_property_json.h"

namespace {

// The type is fixed at 1, which is why the saved keys in the upgrade test begin with Tank_1_.
TankPropertyShop shop(int health, int armor, int damage, int speed, int reload) {
  TankProperty row;
  row.m_type = 1;
  row.m_health = health;
  row.m_armor = armor;
  row.m_damage = damage;
  row.m_speed = speed;
  row.m_reload = reload;
  return TankPropertyShop(row);
}

TEST(TankPropertyShop, UpgradeArithmeticTruncates) {
  TankPropertyShop t = shop(150, 50, 10, 20, 8);
  EXPECT_EQ(t.getHP(), 150);
  EXPECT_EQ(t.getRealSpeed(), 700) << "no upgrades: rating 20 drives with force 700";
  t.m_buy_health = 3;
  // Each level adds a quarter of the base, 37.5 here. Rounding happens once on the total;
  // truncating each level would give 261.
  EXPECT_EQ(t.getHP(), 262) << "150 + 112.5, truncated";
  t.m_buy_reload = 2;
  EXPECT_EQ(t.getReload(), 6);
  t.m_buy_speed = 1;
  EXPECT_EQ(t.getSpeed(), 23);
  // The force is 35 per rating point: 20 gives 700 and the upgraded 23 gives 805.
  EXPECT_EQ(t.getRealSpeed(), 805);
  t.m_buy_armor = 1;
  EXPECT_EQ(t.getArmor(), 62);
  t.m_buy_damage = 3;
  EXPECT_EQ(t.getDamage(), 17);
}

TEST(TankPropertyShop, ReloadStopsFallingAfterFourSteps) {
  TankPropertyShop t = shop(100, 50, 10, 20, 8);
  t.m_buy_reload = 4;
  EXPECT_EQ(t.getReload(), 4);
  // Each level takes 1 off the base of 8, so without the stop at four levels the reload would
  // reach 0 at level 8 and then go negative.
  for (int levels : {5, 9, 1000}) {
    t.m_buy_reload = levels;
    EXPECT_EQ(t.getReload(), 4) << levels;
  }
}

TEST(TankPropertyShop, NextLevelCostsOneMoreUnitAndPrefixNamesTheType) {
  TankPropertyShop t = shop(100, 50, 10, 20, 8);
  t.m_cost_health = 300;
  t.m_buy_health = 2;
  // The price is for the level about to be bought: 300 x (2 + 1).
  EXPECT_EQ(t.getPriceHP(), 900);
  t.m_type = 8;
  EXPECT_EQ(t.getPrefs(), "Tank_8_");
}

TEST(TankPropertyShop, UpgradesComeFromTheSavedKeysWhenPresent) {
  // Clears whatever an earlier test saved; a leftover armor key would break the check for 0 below.
  engine::global_store().reset_in_memory();
  engine::global_store().set_int("Tank_1_buyhealth", 2);
  engine::global_store().set_int("Tank_1_buyreload", 1);
  TankPropertyShop t = shop(100, 50, 10, 20, 8);
  t.load_upgrades();
  EXPECT_EQ(t.m_buy_health, 2);
  EXPECT_EQ(t.m_buy_reload, 1);
  EXPECT_EQ(t.m_buy_armor, 0);
  engine::global_store().reset_in_memory();
}

struct TankTable : ::testing::Test {
  engine::Runtime rt;
  TankPropertyJson table;
  std::vector<std::string> lines;
  // Declared after lines, so the vector exists before the sink can write to it. The destructor
  // restores the old sink before the members are destroyed.
  engine::LogSink previous = engine::set_log_sink([this](std::string_view l) { lines.emplace_back(l); });
  ~TankTable() override { engine::set_log_sink(previous); }

  void load(const char* json) {
    engine::DataValue v;
    std::string error;
    ASSERT_TRUE(engine::parse_json_text(json, v, error)) << error;
    table.load(v, "Json/TankProperty");
  }
};

TEST_F(TankTable, ReadsRowsInFileOrderAndTheLaterDuplicateWins) {
  load(R"([{"Type":3,"Name":"A","Health":"120","Avatar":"tank_3"},{"Type":1,"Name":"B"},{"Type":3,"Name":"C"},{}])");
  // The repeated type 3 keeps its first place in the order and is not listed twice.
  EXPECT_EQ(table.getTypes(), (std::vector<int32_t>{3, 1, 0}));
  EXPECT_EQ(table.Size(), 3);
  EXPECT_EQ(table.getTankProperty(3).m_name, "C");
  EXPECT_EQ(table.getTankProperty(3).m_health, 0) << "the later row replaces the whole row";
  EXPECT_EQ(table.getTankProperty(0).m_health, 0) << "an empty element is a row of type 0";
  EXPECT_TRUE(lines.empty());
}

TEST_F(TankTable, IntegersMayBeTextAndMissingKeysReadAsZero) {
  load(R"([{"Type":"2","Health":"150","Avatar":"tank_2"}])");
  TankProperty row = table.getTankProperty(2);
  EXPECT_EQ(row.m_health, 150);
  EXPECT_EQ(row.m_armor, 0);
  EXPECT_EQ(row.m_name, "");
  EXPECT_EQ(row.m_avatar, "Sprites/TankShop/tank_2");
}

TEST_F(TankTable, MalformedTablesAreReportedNotFatal) {
  load(R"({"Type":1})");
  EXPECT_EQ(table.Size(), 0);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("root should be an array"), std::string::npos);
  lines.clear();
  // A field of the wrong kind costs only that field, so row 1 stays with health 0, while the bare
  // 7 yields no row. Name is reported before Health although the text has them the other way
  // round.
  load(R"([{"Type":1,"Health":true,"Name":5}, 7])");
  EXPECT_EQ(table.Size(), 1);
  EXPECT_EQ(table.getTankProperty(1).m_health, 0);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_NE(lines[0].find("element 0: \"Name\" should be text"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("element 0: \"Health\" should be an integer"), std::string::npos) << lines[1];
  EXPECT_NE(lines[2].find("element 1 should be an object"), std::string::npos) << lines[2];
}

TEST(TankTableAsset, ShippedTableHasEightTanksWithTheStarterFirst) {
  engine::Runtime rt;
  TankPropertyJson& table = TankPropertyJson::instance(rt);
  EXPECT_EQ(table.Size(), 8);
  EXPECT_EQ(table.getTypes().front(), 1);
  EXPECT_EQ(table.getTankProperty(1).m_cost, 0);
  EXPECT_NE(table.getTankProperty(8).m_hide, 0) << "the hidden tank";
  EXPECT_EQ(&TankPropertyJson::instance(rt), &table) << "one instance";
}

}  // namespace
