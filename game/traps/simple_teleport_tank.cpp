/*
 * Sends random tanks on a fixed period until m_max_tanks have gone out, then destroys itself once
 * none is left.
 */
#include "game/traps/simple_teleport_tank.h"

#include "engine/core/object.h"

void SimpleTeleportTank::on_create() {
  find_parts(true, false);
  m_effect_template = m_teleport_animation.path;
}

void SimpleTeleportTank::on_start() { start_routine(run()); }

engine::Routine SimpleTeleportTank::run() {
  if (!can_spawn()) co_return;
  m_count = 0;
  co_await engine::wait_seconds(m_time_create_tank);
  while (true) {
    // A tank still teleporting in counts as live, so the trap cannot end while one is on its way.
    if (live_tanks() < m_tank_together && m_count < m_max_tanks) {
      spawn_random();
      ++m_count;
    } else if (live_tanks() == 0) {
      // Everything it had to send has come and died.
      engine::destroy(this);
      co_return;
    }
    co_await engine::wait_seconds(m_time_create_tank);
  }
}
