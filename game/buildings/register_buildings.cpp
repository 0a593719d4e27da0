/*
 * Adds the building components, the spawn marker and the level filing helper to the engine's
 * global component registry, together with one contact component from the damage code.
 */
#include "game/buildings/register_buildings.h"

#include "engine/assets/component_registry.h"
#include "game/buildings/calling_building.h"
#include "game/buildings/enemy_creator.h"
#include "game/buildings/generator_building.h"
#include "game/buildings/hangar_building.h"
#include "game/buildings/lightning_teleport_building.h"
#include "game/buildings/protector_building.h"
#include "game/buildings/to_level_object.h"
#include "game/damage/boss_contact_player.h"

namespace game {

// ProducingBuilding is not added: its production() is pure virtual, so only subclasses such as
// HangarBuilding and CallingBuilding can be created.
void register_building_components() {
  auto& registry = engine::ComponentRegistry::global();
  registry.add<ToLevelObject>();
  registry.add<HangarBuilding>();
  registry.add<CallingBuilding>();
  registry.add<GeneratorBuilding>();
  registry.add<ProtectorBuilding>();
  registry.add<LightningTeleportBuilding>();
  registry.add<EnemyCreator>();
  registry.add<BossContactPlayer>();
}

}  // namespace game
