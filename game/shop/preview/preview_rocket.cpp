/*
 * Steers in update and pushes the body in fixed_update, until the rocket is near its target point
 * or its time runs out. Both paths end in explode, which deals the damage and returns the rocket
 * to the pool, and ended_ keeps a second call from doing it again.
 */
#include "game/shop/preview/preview_rocket.h"

#include <algorithm>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/runtime.h"
#include "engine/events/messenger.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/pool/object_pool.h"
#include "game/core/game_events.h"
#include "game/damage/damage_script.h"
#include "game/sound/sound_manager.h"

void PreviewRocket::on_enable() {
  // A pooled rocket comes back with the state of its last flight, so everything that changes in
  // flight is reset here.
  ended_ = false;
  m_curr_speed = 2;
  m_left_cooldown = TimeLeft;
  auto* rb = object().get_component<engine::Rigidbody>();
  m_rb2d = rb ? rb->weak_self<engine::Rigidbody>() : engine::Weak<engine::Rigidbody>();
}

void PreviewRocket::update() {
  if (ended_) return;
  float dt = time().delta_time();
  m_left_cooldown -= dt;
  // Closes a share of the gap to the top speed each frame. At 2 of 15 with dt 0.02 the share is
  // 0.1, giving 3.3. The clamp stops a long frame from overshooting.
  m_curr_speed += (m_max_speed - m_curr_speed) * std::clamp(dt * m_max_speed / 3.0f, 0.0f, 1.0f);
  engine::Vec2 to = m_target_pos.xy() - object().position().xy();
  if (to.length() > 1e-5f)
    object().set_rotation(engine::step_angle_toward(object().rotation(), engine::rotation_onto(to), m_rotate_rocket * dt));
  if (to.length() < 0.5f) explode();
}

void PreviewRocket::fixed_update() {
  if (ended_) return;
  // The speed value serves as the size of the force along the rocket's nose, not as a velocity.
  if (engine::Rigidbody* rb = m_rb2d.get()) rb->add_force(object().up() * m_curr_speed);
  if (m_left_cooldown <= 0) explode();
}

void PreviewRocket::explode() {
  if (ended_) return;
  // Set before any damage or message goes out, so a call coming back here returns at once.
  ended_ = true;
  engine::Runtime& rt = runtime();
  engine::Vec3 at = object().position();
  std::vector<engine::Collider*> hits;
  engine::physics(rt).overlap_circle(at.xy(), ExplosionRadius, engine::kAllLayers, hits, engine::QueryTriggers::Ignore);
  for (engine::Collider* collider : hits) {
    engine::Object& target = collider->object();
    if (&target == &object()) continue;
    engine::Vec2 offset = target.position().xy() - at.xy();
    float distance = offset.length();
    if (auto* body = target.get_component<engine::Rigidbody>())
      body->add_force((distance > 1e-5f ? offset / distance : engine::Vec2{}) * 400.0f);
    if (auto* ds = target.get_component<DamageScript>()) ds->Damage(float(m_damage), m_damage_object, Dravo::TypeDamage::PHYSICAL);
  }
  rt.messenger().broadcast(GameEvents::BM, m_camera_shake);
  if (!SoundShoot.empty()) SoundManager::instance(rt).PlaySound(SoundShoot, rt.random().range(0.5f, 1.0f));
  if (!AnimExplosion.empty()) rt.pool().spawn(AnimExplosion.path, at, 0);
  // Comes last, because the steps above still use this rocket's fields.
  rt.pool().despawn(&object());
}
