/*
 * Runs the life of a destructible object from spawn to return to the pool. While enabled it
 * listens to its DamageScript; a hit arrives in SlotOnDamage(), which flashes the body, announces
 * the damage, lowers the health and, at 0 or below, calls destroy_object(). Because pooled objects
 * are used again, on_enable() restores what the previous life changed.
 */
#include "game/damage/health_stats.h"

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/pool/object_pool.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/game_events.h"
#include "game/damage/damage_script.h"
#include "game/damage/damage_text.h"
#include "game/damage/death_effects.h"
#include "game/damage/flamethrower_script.h"
#include "game/damage/money_throw.h"
#include "game/damage/part_lookup.h"
#include "game/damage/score_throw_value.h"

using Dravo::TypeDamage;
using Dravo::TypeObjectDamage;

void HealthStats::on_create() {
  engine::Object& o = object();
  m_ds = weak_of(o.get_component<DamageScript>());
  m_score_script = weak_of(o.get_component<ScoreThrowValue>());
  // The emitter under "burning" (the layout of buildings and tanks) first, then the older flat ones.
  FlamethrowerScript* burning = nullptr;
  // The first path that yields a FlamethrowerScript wins; later ones are not searched.
  for (const char* path : {"burning/ParticleFlames", "burning", "ParticleFlames"})
    if (!burning) burning = find_on_child<FlamethrowerScript>(o, path);
  m_burning = weak_of(burning);
  m_money_throw = weak_of(o.get_component<MoneyThrow>());
  m_body_sprite_renderer = weak_of(find_on_child<engine::SpriteRenderer>(o, "body"));
  // Only m_health is read from the template, so the maximum is taken from it here, before
  // on_enable() refills from the maximum.
  m_max_health = m_health;
}

void HealthStats::on_enable() {
  m_health = m_max_health;
  set_burning(false);
  // A flash cut short by the last death must not come back with this spawn.
  set_body_tint(engine::Color::white());
  // An id of 0 means not subscribed; the check keeps a repeated enable from adding a second
  // listener, which would count each hit twice.
  if (auto* ds = m_ds.get(); ds && subscription_ == 0)
    subscription_ = ds->add_DelegateOnDamage([this](float d, TypeObjectDamage t, TypeDamage td) { SlotOnDamage(d, t, td); });
}

void HealthStats::on_disable() {
  if (auto* ds = m_ds.get()) ds->remove_DelegateOnDamage(subscription_);
  subscription_ = 0;
}

void HealthStats::set_body_tint(engine::Color tint) {
  if (auto* body = m_body_sprite_renderer.get()) body->set_color(tint);
}

void HealthStats::set_burning(bool play) {
  if (auto* burning = m_burning.get()) burning->SetPlayFire(play);
}

void HealthStats::flash(engine::Color tint) {
  // Otherwise the older routine would turn the body white in the middle of the new flash.
  stop_routine(flash_id_);
  if (!m_body_sprite_renderer) return;
  flash_id_ = start_routine(flash_routine(tint));
}

engine::Routine HealthStats::flash_routine(engine::Color tint) {
  set_body_tint(tint);
  co_await engine::wait_seconds(kFlashSeconds);
  set_body_tint(engine::Color::white());
}

void HealthStats::SlotOnDamage(float d, TypeObjectDamage t, TypeDamage) {
  // Skips any target value that contains the PLAYER bit; this object belongs to the other side.
  if (Dravo::has_bit(t, TypeObjectDamage::PLAYER)) return;
  if (m_is_immortal) {
    flash({0, 0, 1, 1});
    return;
  }
  flash({1, 0, 0, 1});
  auto& messenger = runtime().messenger();
  messenger.broadcast(GameEvents::TxN, object().position(), damage_text(d));
  m_health -= d;
  // Sent before the death check, so the value can be negative: health 10 and a hit of 30 broadcast
  // -20.
  messenger.broadcast(GameEvents::EHP, m_health, m_max_health);
  // With a maximum of 100, flames start once health drops under 20. An emitter already playing is
  // not started again.
  if (m_health < kBurningFraction * m_max_health) {
    if (auto* burning = m_burning.get(); burning && !burning->is_playning()) burning->SetPlayFire(true);
  }
  if (m_health <= 0) destroy_object();
}

// Runs inside the DamageScript's call to its listeners, and switching the object off leads to
// on_disable(), which removes the listener being called. Score, coins and effects come first
// because they read this object's parts and position, which must happen before it goes back to the
// pool.
void HealthStats::destroy_object() {
  engine::Runtime& rt = runtime();
  engine::Object& o = object();
  o.set_parent(nullptr);
  set_burning(false);
  if (auto* score = m_score_script.get()) score->TrowScore();
  if (auto* money = m_money_throw.get()) money->TrowMoney();
  play_death_sound(rt, SoundDead);
  rt.messenger().broadcast(GameEvents::BOOM);
  spawn_at(rt, m_anim_explosion, o);
  spawn_at(rt, m_crater, o);
  // Off now, as a pooled copy would go: its disable handlers (a hangar handing over its tanks)
  // run while its children are still its own, before a placed object's deferred destruction.
  o.set_active(false);
  rt.pool().despawn(&o);
}
