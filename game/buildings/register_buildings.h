#pragma once

namespace game {
// Enemy buildings, spawn markers and the level filing helper.
void register_building_components();
}  // namespace game
