#pragma once
// Switches a particle emitter on and off: burning buildings, the tank's fire/ice/acid looks and
// the flame of the flamethrower gun. The emitter is stopped whenever this is enabled or disabled.
#include "engine/core/component.h"
#include "engine/core/weak.h"

namespace engine {
class ParticleSystem;
}

class FlamethrowerScript : public engine::Component {
  TREADFIRE_COMPONENT(FlamethrowerScript)
 public:
  engine::Weak<engine::ParticleSystem> m_particle;

  void SetPlayFire(bool play);
  bool is_playning() const;

  void on_create() override;
  void on_enable() override;
  void on_disable() override;

 private:
  void stop();
};
