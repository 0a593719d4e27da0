#pragma once
// A wave: the first thing to touch it teleports every one of its templates in once, in order,
// over its points in turn. Its tanks stand at the top level and never count for a mission.
#include "game/traps/tank_trap.h"

class Trap_2 : public TankTrap {
  TREADFIRE_COMPONENT(Trap_2)
 public:
  static constexpr float kBetween = 1;

  bool m_is_activate = false;

  void on_create() override;
  void on_trigger_enter(engine::Collider& other) override;

  static void fields(engine::Fields<Trap_2>& f) { add_shared_fields(f); }

 private:
  engine::Routine run();
};
