/*
 * Teleports tanks onto randomly drawn pads. The production() loop starts a separate spawn()
 * routine for each tank, so the teleport's half second does not lengthen the period.
 */
#include "game/buildings/calling_building.h"

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "game/buildings/object_refs.h"
#include "game/buildings/spawn_tank.h"

void CallingBuilding::on_create() {
  ProducingBuilding::on_create();
  engine::Object* fx = object().find("fx_teleport");
  m_teleport = fx ? fx->handle() : engine::Weak<engine::Object>();
}

engine::Routine CallingBuilding::production() {
  if (m_list_create_tank.empty() || m_list_position_create.empty()) co_return;
  // The base's on_create has already added 3 s, so the default 6 s makes this first wait 9 s.
  co_await engine::wait_seconds(m_time_create_tank);
  while (true) {
    if (has_room()) start_routine(spawn());
    co_await engine::wait_seconds(m_time_create_tank);
  }
}

engine::Routine CallingBuilding::spawn() {
  // Counted before the wait, so has_room() sees this tank while it is still teleporting.
  begin_spawn();
  auto& pad = m_list_position_create[std::size_t(runtime().random().range(0, int(m_list_position_create.size())))];
  engine::Object* point = resolve_ref(pad, object());
  engine::Vec2 at = point ? point->position().xy() : object().position().xy();
  if (engine::Object* fx = m_teleport.get()) {
    fx->set_position(at);
    play_state(fx, "Teleport");
  }
  co_await engine::wait_seconds(kTeleportSeconds);
  spawn_one(at);
  play_state(m_teleport.get(), "Teleport_close");
}
