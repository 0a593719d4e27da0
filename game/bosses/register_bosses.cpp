/*
 * Enters the components of the boss fights, from guns and turrets to managers and stats scripts,
 * in the engine's global component registry. It is one flat function that keeps no state of its
 * own and reads nothing back.
 */
#include "game/bosses/register_bosses.h"

#include "engine/assets/component_registry.h"
#include "game/bosses/boss2_move_manager.h"
#include "game/bosses/boss_activator.h"
#include "game/bosses/boss_guns.h"
#include "game/bosses/boss_manager_1.h"
#include "game/bosses/boss_manager_2.h"
#include "game/bosses/boss_stats_script.h"
#include "game/bosses/boss_stats_script_2.h"
#include "game/bosses/gun_boos_2.h"
#include "game/bosses/gun_boss_1.h"
#include "game/bosses/laser_gun.h"

namespace game {

// The registry is the same global one that register_building_components fills, so both functions
// add to a single set of types.
void register_bosses_components() {
  auto& registry = engine::ComponentRegistry::global();
  registry.add<BossMachineGun>();
  registry.add<BossRocketGun>();
  registry.add<BossSmallTurret>();
  registry.add<LaserGun>();
  registry.add<GunBoss_1>();
  registry.add<BossStatsScript>();
  registry.add<BossManager_1>();
  registry.add<BossActivator>();
  registry.add<LaserParticleManagerBoss_2>();
  registry.add<LaserGunBoss_2>();
  registry.add<MashineGunsBoss_2>();
  registry.add<RocketTargetBoss2>();
  registry.add<RocketGunBoss_2>();
  registry.add<SmallGunBoss2>();
  registry.add<GunBoos_2>();
  registry.add<Boss2MoveManager>();
  registry.add<BossStatsScript2>();
  registry.add<BossManager_2>();
}

}  // namespace game
