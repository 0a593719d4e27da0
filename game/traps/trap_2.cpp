/*
 * Latches on the first touch, then walks the template list, pausing 1.5 seconds after each
 * teleport it starts.
 */
#include "game/traps/trap_2.h"

#include "game/traps/teleport_tank.h"

void Trap_2::on_create() { find_parts(false, true); }

void Trap_2::on_trigger_enter(engine::Collider&) {
  if (m_is_activate) return;
  m_is_activate = true;
  start_routine(run());
}

engine::Routine Trap_2::run() {
  for (std::size_t i = 0; i < m_list_create_tank.size(); ++i) {
    auto points = positions();
    if (points.empty()) co_return;
    // With 3 points, templates 0 to 4 go to points 0, 1, 2, 0, 1.
    teleport(m_list_create_tank[i].path, points[i % points.size()]);
    co_await engine::wait_seconds(kTeleportSeconds + kBetween);
  }
}
