/*
 * Runs the engine's own level registration first, then adds TiledMapStates to the global component
 * registry.
 */
#include "game/level/register_level.h"

#include "engine/assets/component_registry.h"
#include "engine/level/register_level.h"
#include "game/level/tiled_map_states.h"

namespace game {

void register_level_components() {
  engine::register_level_components();
  engine::ComponentRegistry::global().add<TiledMapStates>();
}

}  // namespace game
