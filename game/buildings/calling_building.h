#pragma once
// A calling station: while the view is near, teleports a tank onto one of its pads every
// period, up to its cap of live tanks.
#include <vector>

#include "engine/assets/object_ref.h"
#include "game/buildings/producing_building.h"

class CallingBuilding : public ProducingBuilding {
  TREADFIRE_COMPONENT(CallingBuilding)
 public:
  static constexpr float kTeleportSeconds = 0.5f;

  std::vector<engine::ObjectRef> m_list_position_create;
  engine::Weak<engine::Object> m_teleport;

  CallingBuilding() { m_time_create_tank = 6, m_max_tanks = 2; }
  void on_create() override;

  static void fields(engine::Fields<CallingBuilding>& f) {
    add_shared_fields(f);
    f.add("m_list_position_create", &CallingBuilding::m_list_position_create);
  }

 protected:
  engine::Routine production() override;

 private:
  engine::Routine spawn();
};
