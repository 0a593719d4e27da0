/*
 * Supplies the many-gate part of MiniBossGates: takes weak handles to the children once at
 * creation, so later toggles skip gates destroyed meanwhile.
 */
#include "game/miniboss/mini_boss_actovator_v2.h"

#include "engine/core/object.h"

void MiniBossActovator_v2::on_create() {
  m_gates.clear();
  if (engine::Object* gates = object().find("Gates"))
    for (std::size_t i = 0; i < gates->child_count(); ++i) m_gates.push_back(gates->child(i)->handle());
  show_gates(false);
}

void MiniBossActovator_v2::show_gates(bool shown) {
  for (auto& gate : m_gates)
    if (engine::Object* g = gate.get()) g->set_active(shown);
}
