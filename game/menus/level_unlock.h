#pragma once
// Which level buttons and world pages the stored progress opens.
#include <optional>
#include <string_view>

namespace menus {

// The level number of a button's object name: its digits read as a decimal number ("Level12"
// is 12). None when the name has no digits or too many to be a level.
std::optional<int> level_number_from_name(std::string_view name);

// A level may be started once the progress has reached it.
inline bool level_open(int level, int progress) { return level <= progress; }

// The next-world button of a page whose highest level is max_level: shown once the progress is
// past that level, never on the last world.
inline bool next_world_open(int max_level, int progress, int world, int last_world = 2) {
  return max_level < progress && world != last_world;
}

}  // namespace menus
