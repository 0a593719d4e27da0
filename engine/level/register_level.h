#pragma once
// Registers the components the level binding puts into scenes (TileMap, TileLayerData,
// PathPoints, MapProperties), so data and tools know them by name.
namespace engine {
void register_level_components();
}
