/*
 * Checks SaveLoadManager, which reads and writes the global store by enum value or by literal key.
 * An enum value is turned into its name, and that name is the key, so both routes meet in one
 * entry. The tests pin that mapping, the results for absent keys and invalid enum values, and the
 * trip to disk and back. The store is shared by the whole process, so the fixture empties it
 * around each test.
 */
#include "game/core/save_load_manager.h"

#include <gtest/gtest.h>

#include "engine/store/key_value_store.h"
#include "store/store_test_support.h"

namespace {

using Type = SaveLoadManager::Type;

class SaveLoadManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::global_store().reset_in_memory(); }
  void TearDown() override { engine::global_store().reset_in_memory(); }
};

// The names are the stored format and the numbers are part of the interface; both must stay.
TEST_F(SaveLoadManagerTest, EveryTypeHasItsValueAndIsStoredUnderItsName) {
  struct Row {
    Type type;
    int value;
    const char* key;
  };
  // Adding a type means adding a row here with its number and key; reordering the enum would fail
  // the value check.
  const Row rows[] = {
      {Type::MONEY, 1, "MONEY"},
      {Type::SCORE, 2, "SCORE"},
      {Type::PROGRESSLEVEL, 3, "PROGRESSLEVEL"},
      {Type::TANK_SELECTED, 4, "TANK_SELECTED"},
      {Type::TANK_1_IS_BUY, 5, "TANK_1_IS_BUY"},
      {Type::TANK_1_MAX_HP, 6, "TANK_1_MAX_HP"},
      {Type::TANK_1_MAX_ARM, 7, "TANK_1_MAX_ARM"},
      {Type::TANK_1_SPEED, 8, "TANK_1_SPEED"},
      {Type::TANK_1_RECHARGE, 9, "TANK_1_RECHARGE"},
      {Type::TANK_1_BULLET, 10, "TANK_1_BULLET"},
      {Type::TANK_1_BULLET_BUY, 11, "TANK_1_BULLET_BUY"},
      {Type::TANK_2_IS_BUY, 12, "TANK_2_IS_BUY"},
      {Type::TANK_2_MAX_HP, 13, "TANK_2_MAX_HP"},
      {Type::TANK_2_MAX_ARM, 14, "TANK_2_MAX_ARM"},
      {Type::TANK_2_SPEED, 15, "TANK_2_SPEED"},
      {Type::TANK_2_RECHARGE, 16, "TANK_2_RECHARGE"},
      {Type::TANK_2_BULLET, 17, "TANK_2_BULLET"},
      {Type::TANK_2_BULLET_BUY, 18, "TANK_2_BULLET_BUY"},
      {Type::TANK_3_IS_BUY, 19, "TANK_3_IS_BUY"},
      {Type::TANK_3_MAX_HP, 20, "TANK_3_MAX_HP"},
      {Type::TANK_3_MAX_ARM, 21, "TANK_3_MAX_ARM"},
      {Type::TANK_3_SPEED, 22, "TANK_3_SPEED"},
      {Type::TANK_3_RECHARGE, 23, "TANK_3_RECHARGE"},
      {Type::TANK_3_BULLET, 24, "TANK_3_BULLET"},
      {Type::TANK_3_BULLET_BUY, 25, "TANK_3_BULLET_BUY"},
      {Type::KILL_ENEMY, 26, "KILL_ENEMY"},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(static_cast<int>(r.type), r.value) << r.key;
    EXPECT_EQ(SaveLoadManager::key_name(r.type), r.key);
    // Multiplying by 100 gives each row its own value, from 100 to 2600, so a write that lands
    // under another row's key cannot pass as this one.
    SaveLoadManager::SetInt(r.type, r.value * 100);
    EXPECT_EQ(engine::global_store().get_int(r.key), r.value * 100) << r.key;
  }
}

TEST_F(SaveLoadManagerTest, TypeAndLiteralKeyReachTheSameEntry) {
  // Must come before the first write, to show that the entry is created by SetInt and not by the
  // fixture.
  EXPECT_FALSE(SaveLoadManager::HasKey(Type::MONEY));
  SaveLoadManager::SetInt(Type::MONEY, 500);
  EXPECT_TRUE(SaveLoadManager::HasKey("MONEY"));
  EXPECT_EQ(SaveLoadManager::GetInt("MONEY"), 500);
  SaveLoadManager::SetInt("MONEY", 750);
  EXPECT_EQ(SaveLoadManager::GetInt(Type::MONEY), 750);

  SaveLoadManager::SetString(Type::SCORE, "123");
  EXPECT_EQ(SaveLoadManager::GetString("SCORE"), "123");
  SaveLoadManager::SetFloat("KILL_ENEMY", 1.5f);
  EXPECT_FLOAT_EQ(SaveLoadManager::GetFloat(Type::KILL_ENEMY), 1.5f);
}

TEST_F(SaveLoadManagerTest, AbsentKeysReadAsZeroOrEmpty) {
  EXPECT_EQ(SaveLoadManager::GetInt(Type::PROGRESSLEVEL), 0);
  EXPECT_FLOAT_EQ(SaveLoadManager::GetFloat(Type::MONEY), 0.0f);
  EXPECT_EQ(SaveLoadManager::GetString(Type::SCORE), "");
  // The second argument replaces the usual 0 when the key is absent.
  EXPECT_EQ(SaveLoadManager::GetInt("TANK_SELECTED", 1), 1);
}

TEST_F(SaveLoadManagerTest, ValueOutsideTheEnumerationIsSkippedWithOneLine) {
  store_test::LogCapture log;
  auto bogus = static_cast<Type>(99);
  EXPECT_EQ(SaveLoadManager::key_name(bogus), "");
  SaveLoadManager::SetInt(bogus, 5);
  // Getting 7 and not 5 shows that the write above was dropped.
  EXPECT_EQ(SaveLoadManager::GetInt(bogus, 7), 7);
  EXPECT_FALSE(SaveLoadManager::HasKey(bogus));
  // The invalid value maps to an empty name, so this makes sure nothing was stored under it.
  EXPECT_FALSE(SaveLoadManager::HasKey(""));
  // Four calls above use the invalid value, yet together they log one line.
  EXPECT_EQ(log.count_containing("99 is not a SaveLoadManager::Type"), 1u);
}

TEST_F(SaveLoadManagerTest, SaveAllWritesTheGlobalStoreToItsFolder) {
  store_test::TempDir dir;
  // The folder is opened before the write, so save_all has a place to put it.
  ASSERT_TRUE(engine::global_store().open(dir.path()));
  SaveLoadManager::SetInt(Type::PROGRESSLEVEL, 6);
  ASSERT_TRUE(SaveLoadManager::save_all());

  // A second store has to load the value from the folder; reading the global one would only show
  // what is in memory.
  engine::KeyValueStore reread;
  ASSERT_TRUE(reread.open(dir.path()));
  EXPECT_EQ(reread.get_int("PROGRESSLEVEL"), 6);
}

}  // namespace
