#pragma once
// Registers the components of the level terrain (the tile animator).
namespace game {
void register_terrain_components();
}
