/*
 * Logs the gates it cannot find at the start, and switches off those it finds when it is disabled.
 */
#include "game/buildings/generator_building.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "game/buildings/object_refs.h"

void GeneratorBuilding::on_start() {
  for (auto& gate : m_gate_lighting)
    if (!resolve_ref(gate, object())) engine::log("GeneratorBuilding '" + object().name() + "': no gate '" + gate.path + "'");
}

void GeneratorBuilding::on_disable() {
  // Only a deactivation drops the gates, not destruction.
  if (object().destroy_pending()) return;
  for (auto& gate : m_gate_lighting)
    if (engine::Object* g = resolve_ref(gate, object())) g->set_active(false);
}
