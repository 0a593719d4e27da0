#pragma once
// An ambush: the first thing to touch it shuts its gate on the arena and teleports its tanks in
// one by one; the gate opens at the first check after the last of them is dead.
#include "game/traps/tank_trap.h"

class Trap_1 : public TankTrap {
  TREADFIRE_COMPONENT(Trap_1)
 public:
  static constexpr float kStartupBonus = 3;

  float m_time_create_tank = 3;
  int m_max_tanks = 2;
  bool m_is_activate = false;
  engine::Weak<engine::Object> m_gate;
  int m_count = 0;

  void on_create() override;
  void on_trigger_enter(engine::Collider& other) override;

  static void fields(engine::Fields<Trap_1>& f) {
    add_shared_fields(f);
    f.add("m_time_create_tank", &Trap_1::m_time_create_tank).add("m_max_tanks", &Trap_1::m_max_tanks);
  }

 private:
  engine::Routine run();
  void show_gate(bool shown);
};
