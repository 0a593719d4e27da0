#pragma once
// A linger zone: a player who stays in it gets a tank sent after them every period, whenever
// the last one is dead; leaving stops the clock, coming back starts it anew.
#include "engine/core/weak.h"
#include "game/traps/tank_trap.h"

class TrapBoss_1 : public TankTrap {
  TREADFIRE_COMPONENT(TrapBoss_1)
 public:
  float m_time_player_to_zone = 10;
  int m_tank_together = 1;
  engine::AssetPath m_teleport_animation;
  engine::Weak<engine::Object> m_player;

  TrapBoss_1() { m_state_tank = TankEnemyAI::StateTank::STAND; }
  void on_create() override;
  void on_trigger_enter(engine::Collider& other) override;
  void on_trigger_exit(engine::Collider& other) override;
  bool timing() const { return routine_running(timer_); }

  static void fields(engine::Fields<TrapBoss_1>& f) {
    add_shared_fields(f);
    f.add("m_time_player_to_zone", &TrapBoss_1::m_time_player_to_zone)
        .add("m_tank_together", &TrapBoss_1::m_tank_together)
        .add("m_teleport_animation", &TrapBoss_1::m_teleport_animation, engine::ResourceKind::Template);
  }

 private:
  engine::Routine zone_timer();
  engine::RoutineId timer_;
};
