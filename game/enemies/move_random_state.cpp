/*
 * Polls with a coroutine: a move that is accepted sets m_is_moved, which holds back further
 * requests until the driver reports IDLE and the slot clears it.
 */
#include "game/enemies/move_random_state.h"

void MoveRandomState::on_enable() { routine_ = start_routine(roam()); }

void MoveRandomState::on_disable() { stop_routine(routine_); }

void MoveRandomState::slot_move_to_point(TankEnemyMoveToPoint::StateMove s) {
  if (s == TankEnemyMoveToPoint::StateMove::IDLE) m_is_moved = false;
}

engine::Routine MoveRandomState::roam() {
  co_await engine::wait_seconds(kFirstWait);
  for (;;) {
    if (!m_is_moved && move_random_nearby()) m_is_moved = true;
    co_await engine::wait_seconds(kPeriod);
  }
}
