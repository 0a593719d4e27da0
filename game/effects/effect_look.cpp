/*
 * Finds or builds the particle child behind a tank's status look and returns its toggle. Only the
 * pieces that are absent get created, so template content is kept and a second call returns the
 * toggle made by the first.
 */
#include "game/effects/effect_look.h"

#include <string>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/particle_system.h"
#include "game/damage/flamethrower_script.h"
#include "game/damage/part_lookup.h"

namespace {
constexpr std::string_view kEmitterName = "ParticleFlames";
}

FlamethrowerScript* ensure_effect_look(engine::Object& tank, const EffectLookStyle& style) {
  std::string path = std::string(style.child) + "/" + std::string(kEmitterName);
  // A template with the full set is used as it is, and the style is ignored.
  if (auto* existing = find_on_child<FlamethrowerScript>(tank, path)) return existing;
  engine::Object* holder = tank.find(style.child);
  if (!holder) holder = tank.scene().create_object(std::string(style.child), &tank);
  engine::Object* emitter = holder->find(kEmitterName);
  if (!emitter) emitter = tank.scene().create_object(std::string(kEmitterName), holder);
  auto* ps = emitter->get_component<engine::ParticleSystem>();
  // The style goes only onto an emitter made here; one from the template keeps its settings.
  if (!ps) {
    ps = emitter->add_component<engine::ParticleSystem>();
    // Set before the toggle below stops it, so the look never flashes on at spawn.
    ps->m_play_on_awake = false;
    ps->m_start_color = style.start;
    ps->m_end_color = style.end;
    // The style's speed is the upper bound: 1.6 gives start speeds from 0.8 to 1.6.
    ps->m_start_speed = {style.speed * 0.5f, style.speed};
    ps->m_start_lifetime = {0.4f, 0.8f};
    ps->m_start_size = {0.12f, 0.22f};
    ps->m_size_over_life = {1.0f, 0.3f};
    ps->m_emission_rate = 24;
    ps->m_max_particles = 32;
    ps->m_shape_radius = 0.35f;
    ps->m_simulation_space = engine::ParticleSystem::Space::World;
    ps->set_sorting_layer("Units");
    ps->set_order_in_layer(6);
    ps->stop(true);
  }
  // Added last, because its on_create() looks for the ParticleSystem on the same object.
  return emitter->add_component<FlamethrowerScript>();
}
