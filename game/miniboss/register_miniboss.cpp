/*
 * Adds both activator classes to the global component registry; their base MiniBossGates is
 * abstract and is not registered itself.
 */
#include "game/miniboss/register_miniboss.h"

#include "engine/assets/component_registry.h"
#include "game/miniboss/mini_boss_actovator.h"
#include "game/miniboss/mini_boss_actovator_v2.h"

namespace game {

void register_miniboss_components() {
  auto& registry = engine::ComponentRegistry::global();
  registry.add<MiniBossActovator>();
  registry.add<MiniBossActovator_v2>();
}

}  // namespace game
