#pragma once

namespace game {
// Saw roads, saws, spinners and the teleporting traps.
void register_trap_components();
}  // namespace game
