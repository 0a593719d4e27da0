/*
 * Latches on the first touch, shows the gate, then sends random tanks on a timer until m_max_tanks
 * have come and died; then it hides the gate and destroys itself.
 */
#include "game/traps/trap_1.h"

#include "engine/core/object.h"

void Trap_1::on_create() {
  // Added to the period itself, so the default 3 becomes 6 seconds, both before the first tank and
  // between later checks.
  m_time_create_tank += kStartupBonus;
  find_parts(true, true);
  if (engine::Object* gate = object().find("Gate")) m_gate = gate->handle();
  show_gate(false);
}

void Trap_1::show_gate(bool shown) {
  if (engine::Object* gate = m_gate.get()) gate->set_active(shown);
}

void Trap_1::on_trigger_enter(engine::Collider&) {
  if (m_is_activate) return;
  m_is_activate = true;
  stop_all_routines();
  start_routine(run());
}

engine::Routine Trap_1::run() {
  if (!can_spawn()) co_return;
  m_count = 0;
  show_gate(true);
  co_await engine::wait_seconds(m_time_create_tank);
  while (true) {
    if (live_tanks() < m_max_tanks && m_count < m_max_tanks) {
      spawn_random();
      ++m_count;
    } else if (live_tanks() == 0) {
      show_gate(false);
      engine::destroy(this);
      co_return;
    }
    co_await engine::wait_seconds(m_time_create_tank);
  }
}
