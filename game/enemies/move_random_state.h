#pragma once
// Roams at random: every 0.3 s, when no move is under way, drives to a random nearby point.
#include "game/enemies/enemy_behaviour.h"

class MoveRandomState : public EnemyBehaviour {
  TREADFIRE_COMPONENT(MoveRandomState)
 public:
  static constexpr float kFirstWait = 2.0f;
  static constexpr float kPeriod = 0.3f;

  bool m_is_moved = false;

  void on_enable() override;
  void on_disable() override;

 protected:
  void slot_move_to_point(TankEnemyMoveToPoint::StateMove s) override;

 private:
  engine::Routine roam();
  engine::RoutineId routine_;
};
