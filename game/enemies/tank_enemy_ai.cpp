/*
 * Maps the tank's state to a behaviour component on the same object. Creation and later changes
 * both go through set_state, which takes the old state's component off before adding the new one.
 */
#include "game/enemies/tank_enemy_ai.h"

#include "engine/core/object.h"
#include "game/enemies/move_random_state.h"
#include "game/enemies/move_to_player_state.h"
#include "game/enemies/move_to_way_points_state.h"

using StateTank = TankEnemyAI::StateTank;

namespace {

template <class T>
void remove_behaviour(engine::Object& o) {
  if (T* b = o.get_component<T>()) {
    // Off at once, so its timers and its listening end now, not at the end of the frame.
    b->set_enabled(false);
    engine::destroy(b);
  }
}

}  // namespace

// Passing the stored state first removes a behaviour of that kind already on the object, so it is
// not doubled.
void TankEnemyAI::on_create() { set_state(m_state_tank); }

void TankEnemyAI::remove_state(StateTank state) {
  engine::Object& o = object();
  switch (state) {
    case StateTank::MOVE_WAYPOINTS: remove_behaviour<MoveToWayPointsState>(o); break;
    case StateTank::MOVE_TO_PLAYER: remove_behaviour<MoveToPlayerState>(o); break;
    case StateTank::MOVE_RANDOM: remove_behaviour<MoveRandomState>(o); break;
    case StateTank::STAND:
    case StateTank::MOVE_WAYPOINTS_MOVE_TO_PLAYER: break;
  }
}

void TankEnemyAI::set_state(StateTank state) {
  // Has to run while m_state_tank still names the old state. Setting the current state again
  // therefore swaps its behaviour for a fresh one.
  remove_state(m_state_tank);
  m_state_tank = state;
  engine::Object& o = object();
  switch (state) {
    case StateTank::MOVE_WAYPOINTS: o.add_component<MoveToWayPointsState>(); break;
    case StateTank::MOVE_TO_PLAYER: o.add_component<MoveToPlayerState>(); break;
    case StateTank::MOVE_RANDOM: o.add_component<MoveRandomState>(); break;
    case StateTank::STAND:
    case StateTank::MOVE_WAYPOINTS_MOVE_TO_PLAYER: break;
  }
}
