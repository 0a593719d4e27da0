#pragma once
// A hangar: while the view is near, drives a tank out through its gate every period, up to its
// cap of live tanks.
#include "engine/core/math.h"
#include "game/buildings/producing_building.h"

class HangarBuilding : public ProducingBuilding {
  TREADFIRE_COMPONENT(HangarBuilding)
 public:
  static constexpr float kGateSeconds = 3;

  engine::Vec3 m_position_create;
  engine::Weak<engine::Object> m_gate;

  HangarBuilding() { m_time_create_tank = 3, m_max_tanks = 4; }
  void on_create() override;

  static void fields(engine::Fields<HangarBuilding>& f) { add_shared_fields(f); }

 protected:
  engine::Routine production() override;

 private:
  engine::Routine spawn();
};
