/*
 * Flies a pooled rocket towards a point supplied from outside, with no search of its own. Enabling
 * it clears the target, so the launcher has to set target and position afterwards. The target only
 * switches steering on, while m_target_pos gives the direction. Each ending passes through
 * destroy_rocket(), where blast() deals the damage before the object returns to the pool.
 */
#include "game/projectiles/rocket_script_v2.h"

#include <algorithm>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_matrix.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/pool/object_pool.h"
#include "game/core/game_events.h"
#include "game/damage/damage_script.h"
#include "game/damage/part_lookup.h"
#include "game/sound/sound_manager.h"

void RocketScriptV2::on_create() { m_rb2d = weak_of(object().get_component<engine::Rigidbody>()); }

void RocketScriptV2::on_enable() {
  ended_ = false;
  m_target_transform = {};
  m_left_cooldown = TimeLeft;
  m_curr_speed = kStartSpeed;
}

void RocketScriptV2::set_TargetTransform(engine::Object* target) {
  // Passing null turns steering off, and the rocket then flies straight on.
  m_target_transform = target ? target->handle() : engine::Weak<engine::Object>();
}

void RocketScriptV2::update() {
  float dt = time().delta_time();
  m_left_cooldown -= dt;
  // Moves by a share of the remaining gap: with dt 0.02 and top speed 15 the share is 0.1, so the
  // speed goes from 2 to 3.3 in the first step.
  m_curr_speed += (m_max_speed - m_curr_speed) * std::clamp(dt * m_max_speed / 3.0f, 0.0f, 1.0f);
  if (!m_target_transform.get()) return;
  engine::Vec2 to = m_target_pos.xy() - object().position().xy();
  // Practically on the point there is no usable direction, so the heading is left as it is.
  if (to.length() < 1e-5f) return;
  object().set_rotation(engine::step_angle_toward(object().rotation(), engine::rotation_onto(to), m_rotate_rocket * dt));
}

void RocketScriptV2::fixed_update() {
  if (engine::Rigidbody* rb = m_rb2d.get()) rb->add_force(object().up() * m_curr_speed);
  if (m_left_cooldown <= 0) destroy_rocket();
}

void RocketScriptV2::on_trigger_enter(engine::Collider& other) {
  if (!other.is_trigger()) destroy_rocket();
}

// A solid rocket body meets walls as collisions rather than triggers; both end it alike.
void RocketScriptV2::on_collision_enter(const engine::Collision&) { destroy_rocket(); }

void RocketScriptV2::blast(engine::Vec3 at) {
  auto& world = engine::physics(runtime());
  std::vector<engine::Collider*> found;
  world.overlap_circle(at.xy(), ExplosionRadius, engine::kAllLayers, found, engine::QueryTriggers::Ignore);
  for (engine::Collider* c : found) {
    engine::Object* o = &c->object();
    if (o == &object()) continue;
    engine::Vec2 away = o->position().xy() - at.xy();
    float d = away.length();
    // Scaled to length 1, so the push has the same strength at any distance: an offset of (0.3,
    // 0.4) gives (0.6, 0.8) and a force of (240, 320). An object right at the centre gets a zero
    // direction, hence damage but no push.
    engine::Vec2 dir = d > 1e-5f ? away * (1.0f / d) : engine::Vec2{};
    if (engine::Rigidbody* rb = c->attached_rigidbody()) rb->add_force(dir * kBlastForce);
    if (auto* ds = o->get_component<DamageScript>())
      ds->Damage(float(m_damage), m_damage_object, Dravo::TypeDamage::PHYSICAL);
  }
}

void RocketScriptV2::destroy_rocket() {
  if (ended_) return;
  // Must come before blast(), so that contacts arising from the explosion find the rocket already
  // ended.
  ended_ = true;
  auto& rt = runtime();
  engine::Vec3 at = object().position();
  blast(at);
  rt.messenger().broadcast(GameEvents::BM, m_camera_shake);
  if (!SoundShoot.empty()) SoundManager::instance(rt).PlaySound(SoundShoot, rt.random().range(0.5f, 1.0f));
  if (!AnimExplosion.empty()) rt.pool().spawn(AnimExplosion.path, at, object().rotation());
  rt.pool().despawn(&object());
}
