#pragma once
// Returns a pooled particle effect to the pool once its particles have run out.
#include "engine/core/component.h"
#include "engine/core/weak.h"

namespace engine {
class ParticleSystem;
}

class DespawnParticle : public engine::Component {
  TREADFIRE_COMPONENT(DespawnParticle)
 public:
  engine::Weak<engine::ParticleSystem> m_particle_system;

  void on_create() override;
  void update() override;
};
