/*
 * Reads a map's mission property as text or as a number and matches it against the TargetLevel
 * name table. A failed match fills error and returns nullopt, which lets the caller keep the
 * mission it already has.
 */
#include "game/missions/mission_property.h"

#include <cmath>

#include "engine/assets/fields.h"

using TargetLevel = MainTargetLevel::TargetLevel;

std::optional<TargetLevel> mission_from_properties(const engine::tiled::Properties& properties, std::string& error) {
  const auto& names = engine::EnumNames<TargetLevel>::names();
  auto expected = [&] {
    std::string list;
    for (auto& [name, value] : names) list += (list.empty() ? "" : ", ") + std::string(name);
    return list;
  };
  if (const std::string* s = properties.get<std::string>(kMissionProperty)) {
    // The match is exact, letter case included: "kill_the_boss" does not find KILL_THE_BOSS.
    for (auto& [name, value] : names)
      if (name == *s) return value;
    error = "map property \"mission\": '" + *s + "' is no mission (expected one of " + expected() + ")";
    return std::nullopt;
  }
  if (std::optional<double> n = properties.number(kMissionProperty)) {
    // Compared as doubles without rounding, so 5 gives KILL_THE_BOSS and 5.5 matches nothing.
    for (auto& [name, value] : names)
      if (double(int(value)) == *n) return value;
    error = "map property \"mission\": " + std::to_string(*n) + " is no mission number (0 to 6)";
    return std::nullopt;
  }
  // Left for a property that is absent or is neither text nor number; find tells the two apart.
  error = properties.find(kMissionProperty) ? "map property \"mission\" must be a string such as KILL_ALL_ENEMY"
                                            : "the map has no property \"mission\"; it is played as KILL_ALL_ENEMY";
  return std::nullopt;
}
