/*
 * Sends tanks out at the gate's position, or at the hangar's own without one. Opening the gate
 * runs in its own spawn() routine beside the production() loop.
 */
#include "game/buildings/hangar_building.h"

#include "engine/core/object.h"
#include "game/buildings/spawn_tank.h"

void HangarBuilding::on_create() {
  ProducingBuilding::on_create();
  engine::Object* gate = object().find("Gate");
  m_gate = gate ? gate->handle() : engine::Weak<engine::Object>();
  m_position_create = gate ? gate->position() : object().position();
}

engine::Routine HangarBuilding::production() {
  if (m_list_create_tank.empty()) co_return;
  // With the default period, 3 s plus the base's 3 s, the first wait is 3 s.
  co_await engine::wait_seconds(m_time_create_tank * 0.5);
  while (true) {
    if (has_room()) start_routine(spawn());
    co_await engine::wait_seconds(m_time_create_tank);
  }
}

engine::Routine HangarBuilding::spawn() {
  begin_spawn();
  play_state(m_gate.get(), "Gate");
  co_await engine::wait_seconds(kGateSeconds);
  spawn_one(m_position_create.xy());
  play_state(m_gate.get(), "GateClose");
}
