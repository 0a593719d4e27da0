#pragma once
// Registers the level components and the level checker of the command line.
namespace game {
void register_level_components();
}
