#pragma once

namespace game {
// The bosses, their weapons and the arena's entry.
void register_bosses_components();
}  // namespace game
