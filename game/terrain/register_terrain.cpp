/*
 * Adds TileAnimator, the terrain's animated-tile component, to the engine's global component
 * registry.
 */
#include "game/terrain/register_terrain.h"

#include "engine/assets/component_registry.h"
#include "game/terrain/tile_animator.h"

namespace game {

void register_terrain_components() { engine::ComponentRegistry::global().add<TileAnimator>(); }

}  // namespace game
