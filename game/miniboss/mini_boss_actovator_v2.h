#pragma once
// A mini-boss encounter with any number of gates (the children of "Gates"), checked every 3 s.
#include <vector>

#include "game/miniboss/mini_boss_gates.h"

class MiniBossActovator_v2 : public MiniBossGates {
  TREADFIRE_COMPONENT(MiniBossActovator_v2)
 public:
  static constexpr float kCheckSeconds = 3;

  std::vector<engine::Weak<engine::Object>> m_gates;

  void on_create() override;

  static void fields(engine::Fields<MiniBossActovator_v2>& f) { f.add("m_object", &MiniBossActovator_v2::m_object); }

 protected:
  float check_period() const override { return kCheckSeconds; }
  void show_gates(bool shown) override;
};
