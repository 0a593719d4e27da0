/*
 * Fills the engine's global component registry with the enemy component types; a new type of this
 * group needs its include and its add call here. The three movement behaviours are listed too,
 * although TankEnemyAI adds them directly by type.
 */
#include "game/enemies/register_enemies.h"

#include "engine/assets/component_registry.h"
#include "game/enemies/ai_turret_script.h"
#include "game/enemies/move_random_state.h"
#include "game/enemies/move_to_player_state.h"
#include "game/enemies/move_to_way_points_state.h"
#include "game/enemies/tank_enemy_ai.h"
#include "game/enemies/tank_enemy_move_to_point.h"
#include "game/enemies/way_point.h"
#include "game/enemies/way_points.h"

namespace game {

void register_enemy_components() {
  auto& registry = engine::ComponentRegistry::global();
  registry.add<TankEnemyMoveToPoint>();
  registry.add<TankEnemyAI>();
  registry.add<MoveRandomState>();
  registry.add<MoveToPlayerState>();
  registry.add<MoveToWayPointsState>();
  registry.add<WayPoint>();
  registry.add<WayPoints>();
  registry.add<AITurretScript>();
}

}  // namespace game
