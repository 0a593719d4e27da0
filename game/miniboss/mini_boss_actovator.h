#pragma once
// A mini-boss encounter with one gate (the child "Gate"), checked every 5 s.
#include "game/miniboss/mini_boss_gates.h"

class MiniBossActovator : public MiniBossGates {
  TREADFIRE_COMPONENT(MiniBossActovator)
 public:
  static constexpr float kCheckSeconds = 5;

  engine::Weak<engine::Object> m_gate;

  void on_create() override;

  static void fields(engine::Fields<MiniBossActovator>& f) { f.add("m_object", &MiniBossActovator::m_object); }

 protected:
  float check_period() const override { return kCheckSeconds; }
  void show_gates(bool shown) override;
};
