/*
 * Reads a level number out of a name.
 */
#include "game/menus/level_unlock.h"

namespace menus {

std::optional<int> level_number_from_name(std::string_view name) {
  long long value = 0;
  int digits = 0;
  for (char c : name) {
    if (c < '0' || c > '9') continue;
    // Nine digits make at most 999999999, which fits an int.
    if (++digits > 9) return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (digits == 0) return std::nullopt;
  return int(value);
}

}  // namespace menus
