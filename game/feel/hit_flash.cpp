/*
 * Multiplies the colours of the tank's sprites by m_color when its DamageScript reports a hit. The
 * damage callback filters the hit and calls flash, which tints and starts a timed routine; restore
 * then puts the colours back, either from that routine or when the component is disabled. The
 * sprites are gathered once, at start, and held weakly, so one that is gone is skipped.
 */
#include "game/feel/hit_flash.h"

#include "engine/core/object.h"
#include "engine/core/routine_scheduler.h"
#include "engine/render/sprite_renderer.h"
#include "game/damage/damage_script.h"
#include "game/tank/player_stats_script.h"

void HitFlash::on_start() {
  std::vector<engine::SpriteRenderer*> found;
  object().get_components_in_children(found, true);
  sprites_.clear();
  sprites_.reserve(found.size());
  for (engine::SpriteRenderer* s : found) sprites_.push_back({s->weak_self<engine::SpriteRenderer>(), s->color()});
  subscribe();
}

void HitFlash::on_enable() {
  // The list is empty until on_start has run, which makes the first subscription itself; later
  // enables take it again here.
  if (!sprites_.empty()) subscribe();
}

void HitFlash::subscribe() {
  auto* ds = object().get_component<DamageScript>();
  // Zero means not subscribed, so a repeated call adds no second callback.
  if (!ds || subscription_ != 0) return;
  subscription_ = ds->add_DelegateOnDamage([this](float, Dravo::TypeObjectDamage t, Dravo::TypeDamage) {
    if (Dravo::has_bit(t, m_ignore)) return;
    if (auto* player = object().get_component<PlayerStatsScript>(); player && player->m_is_immortal) return;
    flash();
  });
}

void HitFlash::on_disable() {
  if (auto* ds = object().get_component<DamageScript>()) ds->remove_DelegateOnDamage(subscription_);
  subscription_ = 0;
  stop_routine(routine_);
  // The stopped routine can no longer put the colours back.
  restore();
}

void HitFlash::flash() {
  // The hit that destroys the tank arrives after it was put away: a flash now would stay on
  // it, tinted, until it comes back.
  if (!is_active_and_enabled()) return;
  // A hit during a flash must not record the tint as normal: green 1 times 0.45 would become
  // 0.2025 on the second hit.
  if (!flashing_) {
    // The colours of the moment: a second player's tint, a frozen enemy's blue.
    for (Tinted& t : sprites_)
      if (engine::SpriteRenderer* s = t.sprite.get()) t.normal = s->color();
  }
  stop_routine(routine_);
  flashing_ = true;
  for (Tinted& t : sprites_)
    if (engine::SpriteRenderer* s = t.sprite.get()) {
      engine::Color c = t.normal;
      s->set_color({c.r * m_color.r, c.g * m_color.g, c.b * m_color.b, c.a});
    }
  routine_ = start_routine(flash_routine());
}

engine::Routine HitFlash::flash_routine() {
  co_await engine::wait_seconds(m_seconds);
  restore();
}

void HitFlash::restore() {
  if (!flashing_) return;
  flashing_ = false;
  for (Tinted& t : sprites_)
    if (engine::SpriteRenderer* s = t.sprite.get()) s->set_color(t.normal);
}
