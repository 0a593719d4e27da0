#pragma once
// The map properties a level's mission reads: "mission" (a target's name such as
// "KILL_ALL_ENEMY", or its number) and "music" (the level's track).
#include <optional>
#include <string>

#include "engine/assets/tiled/property.h"
#include "game/missions/main_target_level.h"

inline constexpr const char* kMissionProperty = "mission";
inline constexpr const char* kMusicProperty = "music";

// The mission named by the properties; nullopt with a message in error when it is missing or
// names no target.
std::optional<MainTargetLevel::TargetLevel> mission_from_properties(const engine::tiled::Properties& properties,
                                                                    std::string& error);
