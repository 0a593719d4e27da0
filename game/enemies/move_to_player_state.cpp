/*
 * Runs a search cycle through m_state_move_to_player: update starts a delayed search on
 * FIND_PLAYER, and the search either returns the state to FIND_PLAYER or hands a goal to the
 * driver. After that, the driver's IDLE report opens the next search. Disabling stops a pending
 * search, so the delay begins anew after the next enable.
 */
#include "game/enemies/move_to_player_state.h"

#include <vector>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_matrix.h"
#include "engine/physics/physics_world.h"
#include "game/enemies/line_of_sight.h"
#include "game/tank/player_stats_script.h"

using engine::Vec2;
using engine::Vec3;

void MoveToPlayerState::on_enable() { m_state_move_to_player = StateMoveToPlayer::FIND_PLAYER; }

void MoveToPlayerState::on_start() {
  EnemyBehaviour::on_start();
  if (auto* d = m_tank_enemy_move_to_point.get()) d->set_DistanceStop(kArrivalRadius);
}

void MoveToPlayerState::on_disable() {
  stop_routine(search_);
  m_state_move_to_player = StateMoveToPlayer::FIND_PLAYER;
}

void MoveToPlayerState::update() {
  if (m_state_move_to_player != StateMoveToPlayer::FIND_PLAYER) return;
  // Leaves FIND_PLAYER before the routine starts; otherwise every frame of the delay would start
  // another search.
  m_state_move_to_player = StateMoveToPlayer::WAIT;
  search_ = start_routine(find_player(m_time_find_player));
}

void MoveToPlayerState::slot_move_to_point(TankEnemyMoveToPoint::StateMove s) {
  if (s == TankEnemyMoveToPoint::StateMove::IDLE) m_state_move_to_player = StateMoveToPlayer::FIND_PLAYER;
}

engine::Routine MoveToPlayerState::find_player(float time) {
  co_await engine::wait_seconds(time);
  static thread_local std::vector<engine::Collider*> found;
  engine::Object& self = object();
  Vec2 here = self.position().xy();
  // Player tanks live on the player layers; looking there alone spares a type test per collider.
  static const uint32_t kPlayers = engine::layer_mask({"Player"});
  engine::physics(runtime()).overlap_circle(here, m_radius_find_player, kPlayers, found);
  engine::Object* target = nullptr;
  for (engine::Collider* c : found) {
    engine::Object* o = hit_owner(*c);
    if (o->get_component<PlayerStatsScript>()) {
      target = o;
      break;
    }
  }
  if (!target) {
    m_state_move_to_player = StateMoveToPlayer::FIND_PLAYER;
    co_return;
  }
  Vec2 there = target->position().xy();
  float d = engine::distance(here, there);
  // With the defaults, a player 2.2 units away or nearer needs no drive. Below 2 the factor d -
  // m_distance_stop would turn negative and put the goal behind the tank.
  if (d <= m_distance_stop + kArrivalRadius) {
    m_state_move_to_player = StateMoveToPlayer::FIND_PLAYER;
    co_return;
  }
  SightLine line{here, there, m_radius_find_player, enemy_sight_layers(), &self, target, true};
  if (view_blocked(runtime(), line)) {
    m_state_move_to_player = StateMoveToPlayer::FIND_PLAYER;
    co_return;
  }
  m_state_move_to_player = StateMoveToPlayer::MOVE_TO_PLAYER;
  // From x = 0 towards a player at x = 6, the unit vector is -1 and the factor 4, so the goal is 0
  // + 4 = 4, 2 short of the player.
  Vec2 goal = here - (here - there).normalized() * (d - m_distance_stop);
  drive_to(Vec3(goal, 0));
}
