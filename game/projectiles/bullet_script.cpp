/*
 * Runs a pooled bullet from launch to despawn. Enabling it resets the countdown and sets its
 * velocity; after that a contact or the expired countdown leads to destroy_bullet(), the single
 * way out. Both contact handlers look for a damage receiver first, and the ended_ flag keeps one
 * life from ending twice.
 */
#include "game/projectiles/bullet_script.h"

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider.h"
#include "game/damage/hit_receiver.h"
#include "engine/physics/rigidbody.h"
#include "engine/pool/object_pool.h"
#include "game/core/game_events.h"
#include "game/damage/common_functions.h"
#include "game/damage/damage_script.h"
#include "game/damage/damage_boost.h"
#include "game/sound/sound_manager.h"

void BulletScript::on_create() {
  if (auto* rb = object().get_component<engine::Rigidbody>()) m_rb2d = rb->weak_self<engine::Rigidbody>();
}

void BulletScript::on_enable() {
  // A reused bullet comes back with ended_ still true from its last life; without this reset it
  // would ignore each contact and never despawn.
  ended_ = false;
  m_left_cooldown = TimeLeft;
  UpdateVelocity();
}

void BulletScript::UpdateVelocity() {
  if (engine::Rigidbody* rb = m_rb2d.get()) rb->set_velocity(object().up() * Speed);
}

void BulletScript::update() { m_left_cooldown -= time().delta_time(); }

void BulletScript::fixed_update() {
  if (m_left_cooldown <= 0) destroy_bullet();
}

float BulletScript::roll_damage() {
  auto& random = runtime().random();
  float max = float(m_damage);
  // One roll in a hundred doubles the upper bound only, so a lucky shot can still land low. With
  // damage 10 to 20 and a boost of 1.5, the range is 15 to 30, or 15 to 60 on that roll.
  if (random.range(0, 100) == 1) max = 2.0f * float(m_damage);
  float min = float(m_min_damage);
  float boost = player_damage_boost(m_damage_object);
  return random.range(min * boost, max * boost);
}

void BulletScript::hit(DamageScript& target) {
  target.Damage(roll_damage(), m_damage_object, type_damage);
  // Every hit shows where it landed.
  if (!m_sparcles.empty()) runtime().pool().spawn(m_sparcles.path, object().position(), object().rotation());
}

void BulletScript::on_collision_enter(const engine::Collision& c) {
  if (ended_ || !c.object || !c.collider) return;
  if (auto* target = damage_receiver_of(*c.collider)) {
    hit(*target);
    destroy_bullet();
    return;
  }
  if (!m_sparcles.empty()) runtime().pool().spawn(m_sparcles.path, object().position(), object().rotation());
  // A reflecting bullet survives whatever has no damage receiver and flies on until it meets one
  // or its time runs out.
  if (!is_reflection) destroy_bullet();
}

void BulletScript::on_trigger_enter(engine::Collider& other) {
  if (ended_ || other.is_trigger()) return;
  if (auto* target = damage_receiver_of(other)) {
    hit(*target);
    destroy_bullet();
    return;
  }
  if (!is_reflection) destroy_bullet();
}

void BulletScript::destroy_bullet() {
  if (ended_) return;
  // Set before the effects, so a contact raised while they run cannot start them again.
  ended_ = true;
  auto& rt = runtime();
  engine::Vec3 at = object().position();
  if (!SoundExpl.empty()) SoundManager::instance(rt).PlaySound(SoundExpl, rt.random().range(0.8f, 1.0f));
  if (IsExplosion) {
    if (m_is_damage_explosion)
      CommonFunctions::ExplosionDamageAndForceALL(rt, ExplosionForce, at, ExplosionRadius, float(m_damage), m_damage_object);
    else
      CommonFunctions::ExplosionForceALL(rt, ExplosionForce, at, ExplosionRadius);
  }
  if (m_is_camera_shake) rt.messenger().broadcast(GameEvents::BM, m_camera_shake);
  if (!AnimExplosion.empty()) rt.pool().spawn(AnimExplosion.path, at, object().rotation());
  rt.pool().despawn(&object());
}
