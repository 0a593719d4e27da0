#pragma once
// Closes in on a player it can see: every 1.5 s (after each arrival) looks for a player within
// 8 units with nothing solid between, and drives to 2 units short of it.
#include "game/enemies/enemy_behaviour.h"

class MoveToPlayerState : public EnemyBehaviour {
  TREADFIRE_COMPONENT(MoveToPlayerState)
 public:
  enum class StateMoveToPlayer { FIND_PLAYER = 0, MOVE_TO_PLAYER = 1, WAIT = 2 };
  static constexpr float kArrivalRadius = 0.2f;

  StateMoveToPlayer m_state_move_to_player = StateMoveToPlayer::FIND_PLAYER;
  float m_radius_find_player = 8;
  float m_time_find_player = 1.5f;
  float m_distance_stop = 2;

  void on_enable() override;
  void on_start() override;
  void on_disable() override;
  void update() override;

 protected:
  void slot_move_to_point(TankEnemyMoveToPoint::StateMove s) override;

 private:
  engine::Routine find_player(float time);
  engine::RoutineId search_;
};
