/*
 * Puts the trap component types, among them Saw and the EnemyMoveToPoint that moves it, into the
 * engine's global component registry. Each has its own add call, so a new type needs both an
 * include and a line here.
 */
#include "game/traps/register_traps.h"

#include "engine/assets/component_registry.h"
#include "game/traps/enemy_move_to_point.h"
#include "game/traps/saw.h"
#include "game/traps/simple_rotate.h"
#include "game/traps/simple_teleport_tank.h"
#include "game/traps/trap_1.h"
#include "game/traps/trap_2.h"
#include "game/traps/trap_boss_1.h"
#include "game/traps/way_point_v2.h"
#include "game/traps/way_points_manager_v2.h"

namespace game {

void register_trap_components() {
  auto& registry = engine::ComponentRegistry::global();
  registry.add<EnemyMoveToPoint>();
  registry.add<WayPoint_v2>();
  registry.add<WayPointsManager_v2>();
  registry.add<Saw>();
  registry.add<SimpleRotate>();
  registry.add<SimpleTeleportTank>();
  registry.add<Trap_1>();
  registry.add<Trap_2>();
  registry.add<TrapBoss_1>();
}

}  // namespace game
