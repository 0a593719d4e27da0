#pragma once
// A teleporter that runs from the start: keeps a few of its tanks alive at once until it has
// sent its total, and is gone once the last of them is dead.
#include "game/traps/tank_trap.h"

class SimpleTeleportTank : public TankTrap {
  TREADFIRE_COMPONENT(SimpleTeleportTank)
 public:
  float m_time_create_tank = 5;
  int m_max_tanks = 20;
  int m_tank_together = 3;
  engine::AssetPath m_teleport_animation;
  int m_count = 0;

  void on_create() override;
  void on_start() override;

  static void fields(engine::Fields<SimpleTeleportTank>& f) {
    add_shared_fields(f);
    f.add("m_time_create_tank", &SimpleTeleportTank::m_time_create_tank)
        .add("m_max_tanks", &SimpleTeleportTank::m_max_tanks)
        .add("m_tank_together", &SimpleTeleportTank::m_tank_together)
        .add("m_teleport_animation", &SimpleTeleportTank::m_teleport_animation, engine::ResourceKind::Template);
  }

 private:
  engine::Routine run();
};
