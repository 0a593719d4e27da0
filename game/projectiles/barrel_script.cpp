/*
 * Takes damage until health runs out, burns for m_wait_and_destroy_time, then explodes and goes
 * back to the pool. Damage arrives through a DamageScript delegate held from enable to disable.
 * Enabling also resets health and flags, so a reused barrel starts fresh.
 */
#include "game/projectiles/barrel_script.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/pool/object_pool.h"
#include "engine/render/animator.h"
#include "game/core/game_events.h"
#include "game/damage/common_functions.h"
#include "game/damage/damage_script.h"
#include "game/damage/part_lookup.h"
#include "game/damage/score_throw_value.h"
#include "game/sound/sound_manager.h"

void barrelScript::on_create() {
  m_ds = weak_of(object().get_component<DamageScript>());
  m_score_script = weak_of(object().get_component<ScoreThrowValue>());
  m_animator = weak_of(object().get_component_in_children<engine::Animator>());
  if (!m_ds.get()) engine::log("barrelScript on '" + object().name() + "': no DamageScript, it cannot be hurt");
}

void barrelScript::on_enable() {
  m_health = m_max_health;
  m_is_destroy = false;
  if (auto* anim = m_animator.get()) anim->set_bool("is_burn", false);
  // A subscription_ of 0 means not subscribed; the check keeps a repeated enable from counting
  // each hit twice.
  if (auto* ds = m_ds.get(); ds && subscription_ == 0)
    subscription_ = ds->add_DelegateOnDamage(
        [this](float d, Dravo::TypeObjectDamage t, Dravo::TypeDamage td) { SlotOnDamage(d, t, td); });
}

void barrelScript::on_disable() {
  if (auto* ds = m_ds.get()) ds->remove_DelegateOnDamage(subscription_);
  subscription_ = 0;
}

// Every side's damage counts: a stray enemy shot or a neighbouring barrel sets it off too.
void barrelScript::SlotOnDamage(float d, Dravo::TypeObjectDamage, Dravo::TypeDamage) {
  m_health -= d;
  // With health 10, hits of 6 and 6 leave 4 and then -2, which lights it; further hits while it
  // burns stop here, so they start no second explosion.
  if (m_health > 0 || m_is_destroy) return;
  m_is_destroy = true;
  if (auto* anim = m_animator.get()) anim->set_bool("is_burn", true);
  start_routine(burn_and_explode());
}

engine::Routine barrelScript::burn_and_explode() {
  co_await engine::wait_seconds(m_wait_and_destroy_time);
  explode();
}

void barrelScript::explode() {
  auto& rt = runtime();
  // Read before despawn() hands the object back, and shared by the effect and the blast.
  engine::Vec3 at = object().position();
  if (!SoundExpl.empty()) SoundManager::instance(rt).PlaySound(SoundExpl, rt.random().range(0.8f, 1.0f));
  rt.messenger().broadcast(GameEvents::BM, m_camera_shake);
  if (!m_anim_explosion.empty()) rt.pool().spawn(m_anim_explosion.path, at, object().rotation());
  // Only the blast damage depends on IsExplosion; the sound and the effect depend on their own
  // names being set.
  if (IsExplosion)
    CommonFunctions::ExplosionDamageAndForceALL(rt, ExplosionForce, at, ExplosionRadius, m_damage,
                                                Dravo::TypeObjectDamage::ALL);
  rt.pool().despawn(&object());
  if (auto* score = m_score_script.get()) score->TrowScore();
}
