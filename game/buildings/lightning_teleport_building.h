#pragma once
// A tesla tower: scenery that crackles, each of its animators now and then playing a bolt.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/weak.h"

namespace engine {
class Animator;
}

class LightningTeleportBuilding : public engine::Component {
  TREADFIRE_COMPONENT(LightningTeleportBuilding)
 public:
  static constexpr float kFirstWait = 5, kStepWait = 0.2f, kPassWait = 1, kChance = 0.2f;

  std::vector<engine::Weak<engine::Animator>> m_animators;

  void on_enable() override;
  void on_start() override;

 private:
  engine::Routine lightning();
};
