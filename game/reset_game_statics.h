#pragma once
// Puts every static of the game back to the values of a fresh start. The game calls it once
// before its first scene; each test scenario calls it, so tests pass in any order. A static a
// subsystem adds gets its line in reset_game_statics.cpp.
namespace game {
void reset_game_statics();
}
