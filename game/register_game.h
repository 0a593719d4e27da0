#pragma once
// Registers every game component with the component registry (and the engine's own first).
namespace game {
void register_game_components();
}
