/*
 * Keeps an enemy's health from pool reuse to death: creation records the starting numbers, each
 * enabling refills health and listens for damage, and a hit that brings health to zero or below
 * runs die(). Enabling copies m_max_health over m_health, so a new health set beforehand must go
 * into both.
 */
#include "game/enemies/enemy_stats_script.h"

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/pool/object_pool.h"
#include "game/core/game_events.h"
#include "game/damage/damage_script.h"
#include "game/damage/damage_text.h"
#include "game/damage/death_effects.h"
#include "game/damage/money_throw.h"
#include "game/damage/part_lookup.h"
#include "game/damage/score_throw_value.h"
#include "game/weapons/abstract_gun_script.h"

using Dravo::TypeDamage;
using Dravo::TypeObjectDamage;

void EnemyStatsScript::on_create() {
  engine::Object& o = object();
  m_ds = weak_of(o.get_component<DamageScript>());
  m_score_script = weak_of(o.get_component<ScoreThrowValue>());
  m_money_throw = weak_of(o.get_component<MoneyThrow>());
  m_max_health = m_health;
  own_health_ = m_health, own_speed_ = m_BaseSpeed, own_damage_ = m_damage;
  // Comes last so that an override finds the component references set, and its changes do not
  // reach the own_ copies.
  Init();
}

void EnemyStatsScript::restore_own_stats() {
  // Guns are not touched here; they receive m_damage in on_start.
  m_health = m_max_health = own_health_;
  m_BaseSpeed = own_speed_;
  m_damage = own_damage_;
}

void EnemyStatsScript::on_enable() {
  m_health = m_max_health;
  if (auto* ds = m_ds.get(); ds && subscription_ == 0)
    subscription_ = ds->add_DelegateOnDamage([this](float d, TypeObjectDamage t, TypeDamage td) { SlotOnDamage(d, t, td); });
}

void EnemyStatsScript::on_disable() {
  if (auto* ds = m_ds.get()) ds->remove_DelegateOnDamage(subscription_);
  subscription_ = 0;
}

void EnemyStatsScript::on_start() {
  m_guns_script.clear();
  if (engine::Object* gun = object().find("turret/gun")) {
    std::vector<AbstractGunScript*> guns;
    gun->get_components_in_children(guns, true);
    for (auto* g : guns) {
      g->set_Damage(m_damage);
      m_guns_script.push_back(g->weak_self<AbstractGunScript>());
    }
  }
  if (m_health < 0) m_health = 1;
}

void EnemyStatsScript::SlotOnDamage(float d, TypeObjectDamage t, TypeDamage) {
  // One PLAYER bit is enough to ignore the hit, whatever other bits are set.
  if (Dravo::has_bit(t, TypeObjectDamage::PLAYER)) return;
  auto& messenger = runtime().messenger();
  messenger.broadcast(GameEvents::TxN, object().position(), damage_text(d));
  m_health -= d;
  // Sent before the death test, so listeners also get the final value, which can be negative: 10
  // health minus 25 gives -15.
  messenger.broadcast(GameEvents::EHP, m_health, m_max_health);
  if (m_health <= 0) die();
}

void EnemyStatsScript::die() {
  engine::Runtime& rt = runtime();
  engine::Object& o = object();
  play_death_sound(rt, kDeathSound);
  // Placed while the tank is still in the scene, before it goes back to the pool.
  spawn_at(rt, AnimExplosion, o);
  o.set_parent(nullptr);
  rt.pool().despawn(&o);
  if (auto* score = m_score_script.get()) score->TrowScore();
  if (auto* money = m_money_throw.get()) money->TrowMoney();
}
