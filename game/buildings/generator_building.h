#pragma once
// A generator keeps its energy gates up: when it dies, every gate it powers goes.
#include <vector>

#include "engine/assets/fields.h"
#include "engine/assets/object_ref.h"
#include "engine/core/component.h"

class GeneratorBuilding : public engine::Component {
  TREADFIRE_COMPONENT(GeneratorBuilding)
 public:
  std::vector<engine::ObjectRef> m_gate_lighting;

  void on_start() override;
  void on_disable() override;

  static void fields(engine::Fields<GeneratorBuilding>& f) { f.add("m_gate_lighting", &GeneratorBuilding::m_gate_lighting); }
};
