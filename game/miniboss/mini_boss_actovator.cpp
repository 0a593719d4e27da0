/*
 * Supplies the single-gate part of MiniBossGates: finds the gate once, hides it at creation, and
 * toggles it on request.
 */
#include "game/miniboss/mini_boss_actovator.h"

#include "engine/core/object.h"

void MiniBossActovator::on_create() {
  if (engine::Object* gate = object().find("Gate")) m_gate = gate->handle();
  show_gates(false);
}

void MiniBossActovator::show_gates(bool shown) {
  if (engine::Object* gate = m_gate.get()) gate->set_active(shown);
}
