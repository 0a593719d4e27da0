/*
 * Turns hits on a player tank into lost armour or health, and zero health into an explosion and an
 * inactive tank that can be revived. Hits arrive through a damage listener held only while the
 * component is enabled, whereas the revive listener lasts from on_start until destruction. The
 * health and armour setters clamp and then announce, so changes should go through them and not
 * straight to the fields. Event names are built from the tank's name, which therefore has to be
 * set before on_start.
 */
#include "game/tank/player_stats_script.h"

#include <algorithm>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/events/messenger.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/game_events.h"
#include "game/core/run_report.h"
#include "game/damage/damage_script.h"
#include "game/damage/damage_text.h"
#include "game/damage/death_effects.h"
#include "game/damage/part_lookup.h"
#include "game/tank/hit_rumble.h"
#include "game/tank/tank_controller_script.h"

using Dravo::TypeDamage;
using Dravo::TypeObjectDamage;

namespace {

// The run summary lists every player tank of the scene.
void report_player_tanks(engine::Runtime& runtime, std::vector<PlayerReport>& out) {
  std::vector<PlayerStatsScript*> stats;
  for (std::size_t i = 0; i < runtime.scene().root_count(); ++i)
    runtime.scene().root(i)->get_components_in_children<PlayerStatsScript>(stats, true);
  // Sorted by name, so "pl1" comes before "pl2" whatever their order in the scene.
  std::sort(stats.begin(), stats.end(), [](auto* a, auto* b) { return a->Name() < b->Name(); });
  for (auto* s : stats) {
    engine::Vec3 p = s->object().position();
    out.push_back({s->Name(), p.x, p.y, s->Health(), s->Armor()});
  }
}

// The engine sound is found by its type name so the stats need not know its class.
engine::Component* find_component_named(const engine::Object& o, std::string_view type) {
  for (std::size_t i = 0; i < o.component_count(); ++i)
    if (o.component(i)->type_name() == type) return o.component(i);
  return nullptr;
}

}  // namespace

void PlayerStatsScript::on_create() {
  set_player_reporter(report_player_tanks);
  m_ds = weak_of(object().get_component<DamageScript>());
  m_tank_engine_sound = weak_of(find_component_named(object(), kEngineSoundType));
}

// Each enable starts a new immunity period, so a revived tank is covered like a fresh one. The
// zero check on subscription_ keeps a single damage listener, since a second one would count each
// hit twice.
void PlayerStatsScript::on_enable() {
  m_is_immortal = true;
  if (auto* ds = m_ds.get(); ds && subscription_ == 0)
    subscription_ = ds->add_DelegateOnDamage([this](float d, TypeObjectDamage t, TypeDamage td) { SlotOnDamage(d, t, td); });
  start_routine(immunity());
}

void PlayerStatsScript::on_disable() {
  if (auto* ds = m_ds.get()) ds->remove_DelegateOnDamage(subscription_);
  subscription_ = 0;
}

void PlayerStatsScript::on_start() {
  m_controller_script = weak_of(object().get_component<TankControllerScript>());
  // Repeats all four values under the tank's current name, for bars that missed earlier
  // announcements or knew the tank by another name.
  announce("_hp", m_health);
  announce("_arm", m_armor);
  announce("_maxhp", m_max_health);
  announce("_maxarm", m_max_armor);
  if (m_name == "pl2") {
    tint_child("body", kPlayerTwoTint);
    tint_child("turret/gun", kPlayerTwoTint);
    if (auto* engine_sound = m_tank_engine_sound.get()) engine_sound->set_enabled(false);
  }
  rest_life_event_ = GameEvents::player_event(m_name, GameEvents::kRestLifeSuffix);
  runtime().messenger().add_listener(rest_life_event_, this, &PlayerStatsScript::RestartLife);
}

// Removal waits for destruction, not for on_disable: a dead tank is inactive and must still hear
// the event that revives it. An empty name means on_start never ran and nothing was added.
void PlayerStatsScript::on_destroy() {
  if (!rest_life_event_.empty())
    runtime().messenger().remove_listener(rest_life_event_, this, &PlayerStatsScript::RestartLife);
}

engine::Routine PlayerStatsScript::immunity() {
  // Game time: a pause does not use the immunity up.
  co_await engine::wait_seconds(kImmunitySeconds);
  m_is_immortal = false;
}

void PlayerStatsScript::tint_child(const char* path, engine::Color tint) {
  if (auto* sprite = find_on_child<engine::SpriteRenderer>(object(), path)) sprite->set_color(tint);
}

void PlayerStatsScript::SlotOnDamage(float d, TypeObjectDamage t, TypeDamage) {
  if (Dravo::has_bit(t, TypeObjectDamage::ENEMY) || m_is_immortal) return;
  runtime().messenger().broadcast(GameEvents::TxR, object().position(), damage_text(d));
  runtime().messenger().broadcast(GameEvents::PlayerHurt, m_name == "pl2" ? 2 : 1);
  // A hit of 25 on a maximum of 100 gives 0.25, from which hit_rumble makes a strength of 0.65.
  // Without a positive maximum the share counts as a full hit, which avoids dividing by zero.
  const float share = m_max_health > 0 ? d / m_max_health : 1.0f;
  // Armour takes the whole hit; what it cannot hold is lost.
  if (m_armor > 0) {
    // With 10 armour left, a hit of 25 brings armour to 0 and leaves health as it was; only the
    // next hit reaches health.
    set_Armor(m_armor - d);
    hit_rumble::on_hit(runtime(), m_name, share, false);
    return;
  }
  set_Health(m_health - d);
  report_health(m_name, m_health);
  hit_rumble::on_hit(runtime(), m_name, share, m_health <= 0);
  if (m_health <= 0) die();
}

// The explosion is placed while the tank is still active, and the level hears of the death only
// after the tank has been switched off, so a listener that revives it at once is not undone by
// this method.
void PlayerStatsScript::die() {
  engine::Runtime& rt = runtime();
  spawn_at(rt, m_AnimExplosion, object());
  play_death_sound(rt, SoundDead);
  object().set_active(false);
  if (m_name == "pl1")
    rt.messenger().broadcast(GameEvents::DestroyPlayer);
  else if (m_name == "pl2")
    rt.messenger().broadcast(GameEvents::DestroyPlayerTwo);
}

// Health is refilled before the tank becomes active, so it never reappears with zero health.
// Armour is not given back.
void PlayerStatsScript::RestartLife() {
  set_Health(m_max_health);
  object().set_active(true);
}

void PlayerStatsScript::announce(const char* suffix, float value) {
  runtime().messenger().broadcast(m_name + suffix, value);
}

// The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
// Health 30 minus a hit of 45 ends at 0, not -15.
void PlayerStatsScript::set_Health(float value) {
  m_health = std::clamp(value, 0.0f, std::max(0.0f, m_max_health));
  announce("_hp", m_health);
}

void PlayerStatsScript::set_Armor(float value) {
  m_armor = std::clamp(value, 0.0f, std::max(0.0f, m_max_armor));
  announce("_arm", m_armor);
}

// Current health is not clamped again here, so after lowering the maximum call set_Health as well.
void PlayerStatsScript::set_MaxHealth(float value) {
  m_max_health = value;
  announce("_maxhp", m_max_health);
}

void PlayerStatsScript::set_MaxArmor(float value) {
  m_max_armor = value;
  announce("_maxarm", m_max_armor);
}
