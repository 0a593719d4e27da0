#include "game/register_game.h"

#include "engine/assets/component_registry.h"
#include "engine/engine_components.h"
#include "game/core/pool_setup.h"
#include "game/tank/tank_property_json.h"

namespace game {

void register_game_components() {
  static bool done = false;
  if (done) return;
  done = true;
  engine::register_engine_components();
  auto& registry = engine::ComponentRegistry::global();
  registry.add<PoolSetup>();
  registry.add<TankPropertyJson>();
}

}  // namespace game
