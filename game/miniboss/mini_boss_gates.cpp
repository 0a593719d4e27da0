/*
 * Runs the encounter: on_start hides the enemy, the first accepted trigger entry shows gates and
 * enemy and starts a polling routine, and that routine destroys this object once the enemy is
 * gone.
 */
#include "game/miniboss/mini_boss_gates.h"

#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "game/buildings/object_refs.h"

void MiniBossGates::on_start() {
  if (engine::Object* enemy = resolve_ref(m_object, object())) enemy->set_active(false);
}

void MiniBossGates::on_trigger_enter(engine::Collider& other) {
  if (m_is_activate) return;
  if (other.is_trigger() && !other.object().compare_tag("Player")) return;
  m_is_activate = true;
  show_gates(true);
  if (engine::Object* enemy = resolve_ref(m_object, object())) enemy->set_active(true);
  start_routine(check_destroy_object());
}

engine::Routine MiniBossGates::check_destroy_object() {
  while (true) {
    co_await engine::wait_seconds(check_period());
    engine::Object* enemy = m_object.get();
    // An enemy that is merely inactive counts as gone, just like one destroyed or waiting to be.
    if (!enemy || enemy->destroy_pending() || !enemy->active_in_hierarchy()) {
      engine::destroy(&object());
      co_return;
    }
  }
}
