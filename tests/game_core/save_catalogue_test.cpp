/*
 * Checks how SaveCatalogue turns stored entries into typed game values. Tests write through
 * SaveLoadManager or straight into the global store, then read through the catalogue, so they also
 * show that all three work on the same entries. An absent or unreadable entry gives a default,
 * while a stored value wins, even when it is 0. The store is global, so the fixture empties it
 * before and after each test.
 */
#include "game/core/save_catalogue.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/store/key_value_store.h"
#include "game/core/save_keys.h"
#include "game/core/save_load_manager.h"
#include "store/store_test_support.h"

namespace {

engine::KeyValueStore& store() { return engine::global_store(); }

class SaveLoadCatalogueTest : public ::testing::Test {
 protected:
  void SetUp() override { store().reset_in_memory(); }
  void TearDown() override { store().reset_in_memory(); }
};

TEST_F(SaveLoadCatalogueTest, FreshInstallReadsTheAbsentValues) {
  EXPECT_EQ(SaveCatalogue::money(), 0);
  EXPECT_EQ(SaveCatalogue::score(), 0);
  EXPECT_EQ(SaveCatalogue::kill_enemy(), 0);
  EXPECT_EQ(SaveCatalogue::progress_level(), 1);
  // The argument is the fallback for an absent entry, not a tank to look up; a stored 4 wins over
  // the same argument in the next test.
  EXPECT_EQ(SaveCatalogue::tank_selected(1), 1);
  EXPECT_EQ(SaveCatalogue::tank_selected_2(1), 1);
  EXPECT_EQ(SaveCatalogue::music_on(), 1);
  EXPECT_EQ(SaveCatalogue::sound_on(), 1);
  EXPECT_EQ(SaveCatalogue::post_proc(), 1);
  EXPECT_EQ(SaveCatalogue::radar_on(), 1);
  EXPECT_EQ(SaveCatalogue::add_money(), 250);
  EXPECT_EQ(SaveCatalogue::game_start(), 0);
  EXPECT_EQ(SaveCatalogue::game_update(), 0);
  EXPECT_EQ(SaveCatalogue::rate_us(), 0);
  EXPECT_EQ(SaveCatalogue::last_chest_open(), 0u);
  EXPECT_FALSE(SaveCatalogue::preview_shown());
  EXPECT_FALSE(SaveCatalogue::gdpr_answered());
  EXPECT_EQ(SaveCatalogue::gdpr_sdk_declined(), 0);
  // Tank 1 counts as owned with nothing stored, while tank 8 needs an entry.
  EXPECT_TRUE(SaveCatalogue::tank_owned(1));
  EXPECT_FALSE(SaveCatalogue::tank_owned(8));
  EXPECT_EQ(SaveCatalogue::tank_hide(8, 1), 1);
  EXPECT_EQ(SaveCatalogue::tank_upgrade(3, save_keys::kTankBuyHealth), 0);
}

TEST_F(SaveLoadCatalogueTest, StoredValuesWinOverTheAbsentOnes) {
  SaveLoadManager::SetInt("PROGRESSLEVEL", 7);
  SaveLoadManager::SetInt("SOUND_ON", 0);
  SaveLoadManager::SetInt("TANK_SELECTED_2", 4);
  SaveLoadManager::SetInt("PREVIEW", 1);
  store().set_int(save_keys::tank_key(8, save_keys::kTankIsBuy), 1);
  store().set_int(save_keys::tank_key(8, save_keys::kTankHide), 0);
  store().set_int(save_keys::tank_key(2, save_keys::kTankIsBuy), 0);
  store().set_int(save_keys::tank_key(3, save_keys::kTankBuyReload), 2);

  EXPECT_EQ(SaveCatalogue::progress_level(), 7);
  EXPECT_EQ(SaveCatalogue::sound_on(), 0);
  EXPECT_EQ(SaveCatalogue::tank_selected_2(1), 4);
  EXPECT_TRUE(SaveCatalogue::preview_shown());
  EXPECT_TRUE(SaveCatalogue::tank_owned(8));
  EXPECT_EQ(SaveCatalogue::tank_hide(8, 1), 0);
  EXPECT_FALSE(SaveCatalogue::tank_owned(2, true));  // a stored 0 beats the record's default
  EXPECT_EQ(SaveCatalogue::tank_upgrade(3, save_keys::kTankBuyReload), 2);
}

TEST_F(SaveLoadCatalogueTest, PerTankKeysAreSpelledAsStored) {
  // These literals pin the saved format: a changed spelling would leave existing entries unread.
  EXPECT_EQ(save_keys::tank_key(8, save_keys::kTankIsBuy), "Tank_8_isbuy");
  EXPECT_EQ(save_keys::tank_key(12, save_keys::kTankBuyArmor), "Tank_12_buyarmor");
  EXPECT_EQ(save_keys::tank_prefix(3), "Tank_3_");
}

TEST_F(SaveLoadCatalogueTest, SixtyFourBitTotalsKeepTheirDecimalTextForm) {
  SaveCatalogue::set_score(-42);
  EXPECT_EQ(SaveLoadManager::GetString(SaveLoadManager::Type::SCORE), "-42");
  SaveCatalogue::set_score(std::numeric_limits<int64_t>::max());
  EXPECT_EQ(SaveCatalogue::score(), std::numeric_limits<int64_t>::max());

  // This value is above the signed 64-bit maximum, so the chest time has to be written and parsed
  // as unsigned.
  SaveCatalogue::set_last_chest_open(std::numeric_limits<uint64_t>::max());
  EXPECT_EQ(SaveLoadManager::GetString("LastChestOpen"), "18446744073709551615");
  EXPECT_EQ(SaveCatalogue::last_chest_open(), std::numeric_limits<uint64_t>::max());
}

TEST_F(SaveLoadCatalogueTest, UnparsableScoreReadsAsAbsentAndIsLoggedOnce) {
  struct Row {
    const char* text;
    int64_t score;
  };
  // The whole text must be a number in range: a leading space, trailing letters or an exponent
  // makes it unreadable. The lowest int64 is accepted, but one past the highest reads as 0 and is
  // not clamped.
  for (Row r : {Row{"123", 123}, Row{"-9223372036854775808", std::numeric_limits<int64_t>::min()},
                Row{"9223372036854775808", 0}, Row{"12abc", 0}, Row{"", 0}, Row{" 5", 0},
                Row{"1e3", 0}}) {
    store_test::LogCapture log;
    store().set_string("SCORE", r.text);
    EXPECT_EQ(SaveCatalogue::score(), r.score) << '"' << r.text << '"';
    // The second read must add no line. Each bad row still expects its own line under the same
    // key, so new text is reported again.
    EXPECT_EQ(SaveCatalogue::score(), r.score);
    // A score of 0 stands for unreadable here, so a row with the valid text "0" would need its own
    // condition, as in the chest test.
    EXPECT_EQ(log.lines.size(), r.score == 0 ? 1u : 0u) << '"' << r.text << '"';
  }
  store_test::LogCapture log;
  store().set_int("SCORE", 77);  // wrong type
  EXPECT_EQ(SaveCatalogue::score(), 0);
  EXPECT_EQ(log.count_containing("\"SCORE\" is not stored as text"), 1u);
}

TEST_F(SaveLoadCatalogueTest, UnparsableChestTimeReadsAsAbsent) {
  struct Row {
    const char* text;
    uint64_t ticks;
  };
  // "-1" must not wrap round to a huge time, and 18446744073709551616 is one past the uint64
  // maximum.
  for (Row r : {Row{"638400000000000000", 638400000000000000u}, Row{"0", 0u}, Row{"-1", 0u},
                Row{"18446744073709551616", 0u}, Row{"soon", 0u}}) {
    store_test::LogCapture log;
    store().set_string("LastChestOpen", r.text);
    EXPECT_EQ(SaveCatalogue::last_chest_open(), r.ticks) << r.text;
    // "0" is a valid time that happens to equal the fallback, so it is excluded from the rows that
    // expect a log line.
    EXPECT_EQ(log.lines.size(), r.ticks == 0 && std::string(r.text) != "0" ? 1u : 0u) << r.text;
  }
  store().set_float("LastChestOpen", 1.0f);
  EXPECT_EQ(SaveCatalogue::last_chest_open(), 0u);
}

TEST_F(SaveLoadCatalogueTest, StoredSwitchesReadOneWay) {
  EXPECT_TRUE(SaveCatalogue::switch_on("SOUND_ON")) << "absent";
  // Numbers count as on only above zero, so -1 is off. Text reads as on whatever it says, even
  // "0", which matches the answer for an absent entry.
  struct Row {
    void (*store_it)();
    bool on;
  } rows[] = {
      {[] { engine::global_store().set_int("SOUND_ON", 0); }, false},
      {[] { engine::global_store().set_int("SOUND_ON", -1); }, false},
      {[] { engine::global_store().set_int("SOUND_ON", 1); }, true},
      {[] { engine::global_store().set_int("SOUND_ON", 7); }, true},
      {[] { engine::global_store().set_string("SOUND_ON", "0"); }, true},
      {[] { engine::global_store().set_string("SOUND_ON", "off"); }, true},
      {[] { engine::global_store().set_float("SOUND_ON", 0.0f); }, false},
  };
  // The store is not emptied between rows, so each write must also replace the previous entry's
  // type.
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    rows[i].store_it();
    EXPECT_EQ(SaveCatalogue::switch_on("SOUND_ON"), rows[i].on) << "row " << i;
  }
}

}  // namespace
