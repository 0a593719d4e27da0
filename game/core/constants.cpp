/*
 * Keeps the last level's name and number in step, and can put all the shared run-time values back
 * to their start.
 */
#include "game/core/constants.h"

#include <charconv>

#include "engine/core/log.h"

namespace Dravo {

void Constants::set_last_scene(std::string_view name) {
  last_loaded_level = std::string(name);
  std::string digits;
  // Digits from the whole name are joined, so "level_1_2" gives 12.
  for (char c : name)
    if (c >= '0' && c <= '9') digits += c;
  int number = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
    engine::log("Constants: the scene name \"" + std::string(name) +
                "\" holds no usable level number; using 0");
    number = 0;
  }
  number_last_scene = number;
}

void Constants::reset_all() {
  last_loaded_level = std::string(kFirstLevelScene);
  // Stays 0 until set_last_scene runs, although the name holds a 1.
  number_last_scene = 0;
  is_two_player = false;
  m_score_level = 0;
  m_gold_level = 0;
  m_kill_enemy_level = 0;
  m_destroy_enemy_count = 0;
}

}  // namespace Dravo
