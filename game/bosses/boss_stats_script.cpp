/*
 * Turns hits into the boss's fire and death: boss_take_hit filters and applies the damage,
 * light_fire checks the threshold and boss_die ends the fight. These steps are free functions on
 * the common enemy base, so both bosses' scripts share them.
 */
#include "game/bosses/boss_stats_script.h"

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/pool/object_pool.h"
#include "game/core/constants.h"
#include "game/core/game_events.h"
#include "game/damage/damage_text.h"
#include "game/damage/death_effects.h"
#include "game/damage/flamethrower_script.h"
#include "game/damage/money_throw.h"
#include "game/damage/part_lookup.h"
#include "game/damage/score_throw_value.h"

using Dravo::TypeDamage;
using Dravo::TypeObjectDamage;

// Doubles maximum and current health together, so the share that decides the fire is unchanged:
// 500 of 500 becomes 1000 of 1000. Each call doubles again.
void double_for_two_players(EnemyStatsScript& stats) {
  if (!Dravo::Constants::is_two_player) return;
  stats.m_max_health *= 2;
  stats.m_health *= 2;
}

void boss_die(EnemyStatsScript& stats, const std::string& sound, const engine::Object* money_at) {
  engine::Runtime& rt = stats.runtime();
  engine::Object& o = stats.object();
  // The explosion takes its place from the boss, so it is spawned before the object is detached
  // and returned to the pool.
  spawn_at(rt, stats.AnimExplosion, o);
  o.set_parent(nullptr);
  rt.pool().despawn(&o);
  rt.messenger().broadcast(GameEvents::BossDestroy);
  rt.messenger().broadcast(GameEvents::BOOM);
  play_death_sound(rt, sound);
  if (auto* score = stats.m_score_script.get()) score->TrowScore();
  if (auto* money = stats.m_money_throw.get()) money_at ? money->TrowMoney(money_at->position()) : money->TrowMoney();
}

bool boss_take_hit(EnemyStatsScript& stats, float d, TypeObjectDamage t) {
  if (Dravo::has_bit(t, TypeObjectDamage::PLAYER)) return false;
  auto& messenger = stats.runtime().messenger();
  messenger.broadcast(GameEvents::TxN, stats.object().position(), damage_text(d));
  stats.m_health -= d;
  messenger.broadcast(GameEvents::EHP, stats.m_health, stats.m_max_health);
  return true;
}

void light_fire(engine::Weak<FlamethrowerScript>& fire, bool& lit, engine::CallbackList<>& listeners, bool below) {
  FlamethrowerScript* f = fire.get();
  // With an effect present, its playing state decides whether the fire is already lit; lit counts
  // only without one.
  if (!below || (f ? f->is_playning() : lit)) return;
  lit = true;
  listeners.invoke();
  if (f) f->SetPlayFire(true);
}

void BossStatsScript::Init() {
  m_burning = weak_of(find_on_child<FlamethrowerScript>(object(), "burning/ParticleFlames"));
  double_for_two_players(*this);
}

void BossStatsScript::SlotOnDamage(float d, TypeObjectDamage t, TypeDamage) {
  if (!boss_take_hit(*this, d, t)) return;
  // Strictly below: at a maximum of 1000, a health of 100 does not light the fire but 99 does. A
  // killing hit can light it first and then reach the death below.
  light_fire(m_burning, lit_, OnBurning, m_health < m_max_health * kFirePercent / 100);
  if (m_health <= 0) boss_die(*this, SoundDead, nullptr);
}
