/*
 * Checks the level counters, the last scene's name and number, the two-player flag and the damage
 * enums reached through Constants. These values are static and outlive a test, so both fixtures
 * call reset_all, and a test that fails halfway still leaves the defaults behind. A scene name
 * goes in through set_last_scene, which also sets a number from the name's digits; a name without
 * a usable one is logged and reads as 0. The damage checks touch none of that shared state.
 */
#include "game/core/constants.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <type_traits>

#include "store/store_test_support.h"

namespace {

using Dravo::Constants;

class ConstantsTest : public ::testing::Test {
 protected:
  void SetUp() override { Constants::reset_all(); }
  void TearDown() override { Constants::reset_all(); }
};

TEST_F(ConstantsTest, StartsAtTheInitialValues) {
  // Each value checked below is first moved off its default, or a reset that did nothing would
  // pass.
  Constants::set_last_scene("level_9");
  Constants::is_two_player = true;
  Constants::set_ScoreLevel(5);
  Constants::set_GoldLevel(6);
  Constants::set_KillEnemyLevel(7);
  Constants::m_destroy_enemy_count = 8;
  Constants::reset_all();

  // The default name and number are independent: the name returns to level_1, yet the number to 0,
  // not 1.
  EXPECT_EQ(Constants::get_last_loaded_scene(), "level_1");
  EXPECT_EQ(Constants::get_number_last_loaded_scene(), 0);
  EXPECT_FALSE(Constants::is_two_player);
  EXPECT_EQ(Constants::ScoreLevel(), 0);
  EXPECT_EQ(Constants::GoldLevel(), 0);
  EXPECT_EQ(Constants::KillEnemyLevel(), 0);
  EXPECT_EQ(Constants::m_destroy_enemy_count, 0);
}

TEST_F(ConstantsTest, EachResetClearsOnlyItsCounter) {
  Constants::set_ScoreLevel(int64_t{1} << 40);  // the score counter is 64-bit
  Constants::set_GoldLevel(20);
  Constants::set_KillEnemyLevel(3);
  // Cut to 32 bits, 1 << 40 would read back as 0.
  EXPECT_EQ(Constants::ScoreLevel(), int64_t{1} << 40);

  Constants::reset_score_level();
  EXPECT_EQ(Constants::ScoreLevel(), 0);
  EXPECT_EQ(Constants::GoldLevel(), 20);
  Constants::reset_gold_level();
  EXPECT_EQ(Constants::GoldLevel(), 0);
  EXPECT_EQ(Constants::KillEnemyLevel(), 3);
  Constants::reset_kill_enemy_level();
  EXPECT_EQ(Constants::KillEnemyLevel(), 0);
}

struct SceneCase {
  const char* name;
  // 0 means the name holds no usable number; the log check in the test relies on that.
  int number;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in SceneCase's namespace.
void PrintTo(const SceneCase& c, std::ostream* os) { *os << '"' << c.name << '"'; }

class ConstantsSceneNumber : public ::testing::TestWithParam<SceneCase> {
 protected:
  void TearDown() override { Constants::reset_all(); }
};

TEST_P(ConstantsSceneNumber, ComesFromTheNamesDigits) {
  const SceneCase& c = GetParam();
  store_test::LogCapture log;
  Constants::set_last_scene("level_5");  // a stale number must not survive a bad name
  Constants::set_last_scene(c.name);
  EXPECT_EQ(Constants::get_last_loaded_scene(), c.name);
  EXPECT_EQ(Constants::get_number_last_loaded_scene(), c.number);
  // Only names without a usable number are worth a line.
  EXPECT_EQ(log.count_containing("no usable level number"), c.number == 0 ? 1u : 0u);
}

// Digits are joined across the whole name, so l1v2 gives 12, and leading zeros drop out.
// 2147483647 is the largest 32-bit int; one more gives 0 instead of being clamped.
INSTANTIATE_TEST_SUITE_P(Names, ConstantsSceneNumber,
                         ::testing::Values(SceneCase{"level_3", 3}, SceneCase{"level_12", 12},
                                           SceneCase{"level_10", 10}, SceneCase{"level_007", 7},
                                           SceneCase{"l1v2", 12},
                                           SceneCase{"level_2147483647", 2147483647},
                                           SceneCase{"menu", 0}, SceneCase{"", 0},
                                           SceneCase{"level_2147483648", 0},
                                           SceneCase{"level_99999999999999999999", 0}),
                         [](const auto& info) {
                           // GoogleTest needs a unique, non-empty name of letters, digits and
                           // underscores for each case, hence the replacement and the word for the
                           // empty scene name.
                           std::string id;
                           for (char c : std::string(info.param.name))
                             id += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return id.empty() ? std::string("Empty") : id;
                         });

TEST(ConstantsDamageTypes, KeepTheirValuesAndAreReachableThroughConstants) {
  static_assert(std::is_same_v<Constants::TypeDamage, Dravo::TypeDamage>);
  static_assert(std::is_same_v<Constants::TypeObjectDamage, Dravo::TypeObjectDamage>);
  using TD = Constants::TypeDamage;
  using TOD = Constants::TypeObjectDamage;
  EXPECT_EQ(static_cast<int>(TD::NONE), 0);
  EXPECT_EQ(static_cast<int>(TD::PHYSICAL), 1);
  EXPECT_EQ(static_cast<int>(TD::FIRE), 2);
  EXPECT_EQ(static_cast<int>(TD::PLASMA), 4);
  EXPECT_EQ(static_cast<int>(TD::ICE), 8);
  EXPECT_EQ(static_cast<int>(TD::ACID), 22);

  // Enemy side drops PLAYER-bit damage, the player drops ENEMY-bit damage; NONE and ALL pass.
  struct Row {
    TOD tod;
    bool enemy_side_ignores;
    bool player_ignores;
  };
  // ALL answers false to both questions, so it cannot be the union of the PLAYER and ENEMY bits.
  for (Row r : {Row{TOD::NONE, false, false}, Row{TOD::PLAYER, true, false},
                Row{TOD::ENEMY, false, true}, Row{TOD::ALL, false, false}}) {
    EXPECT_EQ(Dravo::has_bit(r.tod, TOD::PLAYER), r.enemy_side_ignores) << static_cast<int>(r.tod);
    EXPECT_EQ(Dravo::has_bit(r.tod, TOD::ENEMY), r.player_ignores) << static_cast<int>(r.tod);
  }
}

}  // namespace
