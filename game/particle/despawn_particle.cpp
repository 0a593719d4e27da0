/*
 * Polls the particle system on its own object and despawns that object as soon as the system is
 * not playing; with no system found it does nothing.
 */
#include "game/particle/despawn_particle.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/pool/object_pool.h"
#include "engine/render/particle_system.h"

void DespawnParticle::on_create() {
  if (auto* ps = object().get_component<engine::ParticleSystem>())
    m_particle_system = ps->weak_self<engine::ParticleSystem>();
  else
    engine::log_once("despawn-particle-none", "DespawnParticle: '" + object().name() + "' has no particle system");
}

void DespawnParticle::update() {
  engine::ParticleSystem* ps = m_particle_system.get();
  if (ps && !ps->is_playing()) runtime().pool().despawn(&object());
}
