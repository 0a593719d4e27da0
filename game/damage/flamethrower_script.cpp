/*
 * Finds the ParticleSystem on its own object once, keeps it as a weak reference and forwards play
 * and stop to it. Without an emitter the calls do nothing and is_playning() stays false.
 */
#include "game/damage/flamethrower_script.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/render/particle_system.h"

void FlamethrowerScript::on_create() {
  if (auto* ps = object().get_component<engine::ParticleSystem>())
    m_particle = ps->weak_self<engine::ParticleSystem>();
  else
    engine::log_once("FlamethrowerScript.no_particle", "FlamethrowerScript: no ParticleSystem on " + object().name());
  // Must follow the lookup, since stop() acts through m_particle.
  stop();
}

void FlamethrowerScript::on_enable() { stop(); }
void FlamethrowerScript::on_disable() { stop(); }

void FlamethrowerScript::stop() {
  if (auto* ps = m_particle.get()) ps->stop();
}

void FlamethrowerScript::SetPlayFire(bool play) {
  auto* ps = m_particle.get();
  if (!ps) return;
  if (play)
    ps->play();
  else
    ps->stop();
}

bool FlamethrowerScript::is_playning() const {
  auto* ps = m_particle.get();
  // Reports emission, so it can be false while particles already released are still fading.
  return ps && ps->is_emitting();
}
