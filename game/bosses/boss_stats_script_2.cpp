#include "game/bosses/boss_stats_script_2.h"

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "game/bosses/boss_stats_script.h"
#include "game/buildings/object_refs.h"
#include "game/core/game_events.h"
#include "game/damage/damage_text.h"
#include "game/damage/flamethrower_script.h"
#include "game/damage/part_lookup.h"

using Dravo::TypeDamage;
using Dravo::TypeObjectDamage;

void BossStatsScript2::Init() {
  m_burning_left = weak_of(find_on_child<FlamethrowerScript>(object(), "burning/ParticleFlamesLeft"));
  m_burning_right = weak_of(find_on_child<FlamethrowerScript>(object(), "burning/ParticleFlamesRight"));
  double_for_two_players(*this);
}

namespace {
// Lights a fire once when health falls below the share; `lit` stands in for a missing effect.
void light(engine::Weak<FlamethrowerScript>& fire, bool& lit, engine::CallbackList<>& listeners, bool below) {
  FlamethrowerScript* f = fire.get();
  if (!below || (f ? f->is_playning() : lit)) return;
  lit = true;
  listeners.invoke();
  if (f) f->SetPlayFire(true);
}
}  // namespace

void BossStatsScript2::SlotOnDamage(float d, TypeObjectDamage t, TypeDamage) {
  if (Dravo::has_bit(t, TypeObjectDamage::PLAYER)) return;
  auto& messenger = runtime().messenger();
  messenger.broadcast(GameEvents::TxN, object().position(), damage_text(d));
  m_health -= d;
  messenger.broadcast(GameEvents::EHP, m_health, m_max_health);
  light(m_burning_left, lit_left_, OnBurning_left, m_health < m_max_health * kFirstFirePercent / 100);
  light(m_burning_right, lit_right_, OnBurning_right, m_health < m_max_health * kFirePercent / 100);
  if (m_health <= 0) boss_die(*this, SoundDead, resolve_ref(m_position_throw_money, object()));
}
