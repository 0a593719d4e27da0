#pragma once

namespace game {
// The enemy driver, behaviours, roads and turrets.
void register_enemy_components();
}  // namespace game
