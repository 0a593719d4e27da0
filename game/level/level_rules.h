#pragma once
// What a level map must hold beyond what can be built: the game's own rules for maps.
//  - At least 34 x 16 tiles: a view is up to 33.6 units wide and 14.4 high, and on a map
//    narrower than the view the camera pins to its right edge.
//  - Only direct children of "Level/Enemy" and "Level/Building" count for the mission, so a
//    container below them (a layer "Enemy/North") holds objects that never count.
#include "engine/assets/tiled/diagnostic.h"
#include "engine/assets/tiled/map.h"

inline constexpr int kLevelMinWidth = 34;
inline constexpr int kLevelMinHeight = 16;

void check_level_rules(const engine::tiled::Map& map, engine::tiled::Diagnostics& out);
