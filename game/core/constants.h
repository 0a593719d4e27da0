#pragma once
// Run-time state shared by every scene while the application runs. Nothing here is stored; each
// run starts from the initial values.
#include <cstdint>
#include <string>
#include <string_view>

#include "game/core/type_damage.h"

namespace Dravo {

class Constants {
 public:
  using TypeDamage = Dravo::TypeDamage;
  using TypeObjectDamage = Dravo::TypeObjectDamage;

  static constexpr int NUMBER_OF_PLAYERS = 4;
  static constexpr int MAX_LEVEL = 99;

  static constexpr std::string_view kFirstLevelScene = "level_1";

  static inline std::string last_loaded_level{kFirstLevelScene};
  static inline int number_last_scene = 0;
  static inline bool is_two_player = false;
  static inline int64_t m_score_level = 0;
  static inline int m_gold_level = 0;
  static inline int m_kill_enemy_level = 0;
  static inline int m_destroy_enemy_count = 0;

  static void reset_score_level() { m_score_level = 0; }
  static void reset_gold_level() { m_gold_level = 0; }
  static void reset_kill_enemy_level() { m_kill_enemy_level = 0; }

  // The level counters, read by the result screens.
  static int64_t ScoreLevel() { return m_score_level; }
  static void set_ScoreLevel(int64_t value) { m_score_level = value; }
  static int GoldLevel() { return m_gold_level; }
  static void set_GoldLevel(int value) { m_gold_level = value; }
  static int KillEnemyLevel() { return m_kill_enemy_level; }
  static void set_KillEnemyLevel(int value) { m_kill_enemy_level = value; }

  // Remembers the level scene and takes its number from the name's digits ("level_12" -> 12).
  // A name without digits, or whose digits do not fit an int, gives 0.
  static void set_last_scene(std::string_view name);
  static const std::string& get_last_loaded_scene() { return last_loaded_level; }
  static int get_number_last_loaded_scene() { return number_last_scene; }

  // Back to the values of a fresh start (a new run, tests).
  static void reset_all();
};

}  // namespace Dravo
