/*
 * Applies each hit through the helpers shared with the first boss, but checks two fires with
 * separate thresholds, flags and listeners before it checks for death.
 */
#include "game/bosses/boss_stats_script_2.h"

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "game/bosses/boss_stats_script.h"
#include "game/buildings/object_refs.h"
#include "game/damage/flamethrower_script.h"
#include "game/damage/part_lookup.h"

using Dravo::TypeDamage;
using Dravo::TypeObjectDamage;

void BossStatsScript2::Init() {
  m_burning_left = weak_of(find_on_child<FlamethrowerScript>(object(), "burning/ParticleFlamesLeft"));
  m_burning_right = weak_of(find_on_child<FlamethrowerScript>(object(), "burning/ParticleFlamesRight"));
  double_for_two_players(*this);
}

void BossStatsScript2::SlotOnDamage(float d, TypeObjectDamage t, TypeDamage) {
  if (!boss_take_hit(*this, d, t)) return;
  // One hit can light both, left first: at a maximum of 1000, a drop from 250 to 90 passes 200 and
  // 100 together.
  light_fire(m_burning_left, lit_left_, OnBurning_left, m_health < m_max_health * kFirstFirePercent / 100);
  light_fire(m_burning_right, lit_right_, OnBurning_right, m_health < m_max_health * kFirePercent / 100);
  // The coins fall at the referenced object if it resolves, otherwise wherever TrowMoney puts them
  // by default.
  if (m_health <= 0) boss_die(*this, SoundDead, resolve_ref(m_position_throw_money, object()));
}
