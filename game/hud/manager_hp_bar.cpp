/*
 * Mirrors one player's health and armour into two filled images. The four events each store one
 * number through their setter, and refresh redraws both bars from the stored values, so the events
 * may come in any order. A bar that was not found is skipped.
 */
#include "game/hud/manager_hp_bar.h"

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/events/messenger.h"
#include "engine/ui/fill.h"
#include "engine/ui/image.h"
#include "game/core/game_events.h"
#include "game/damage/part_lookup.h"

void ManagerHpBar::on_create() {
  m_hp_bar = weak_of(find_on_child<engine::Image>(object(), "ImageHpBg/ImageHpBar"));
  m_arm_bar = weak_of(find_on_child<engine::Image>(object(), "ImageHpBg/ImageArmBar"));
  for (auto* bar : {m_hp_bar.get(), m_arm_bar.get()})
    if (bar) bar->fill_type = engine::ImageType::FILLED;
  // Draws the starting values, so the bars are right before the first event: health 100 of 100,
  // armour 0 of 100.
  refresh();
}

void ManagerHpBar::on_enable() {
  using namespace GameEvents;
  // The names are built from m_player and kept, so on_disable removes the same listeners even if
  // m_player has changed since. Each index must pair with the same setter in both methods.
  names_[0] = player_event(m_player, kHpSuffix);
  names_[1] = player_event(m_player, kArmorSuffix);
  names_[2] = player_event(m_player, kMaxHpSuffix);
  names_[3] = player_event(m_player, kMaxArmorSuffix);
  auto& m = runtime().messenger();
  m.add_listener(names_[0], this, &ManagerHpBar::SetHealth);
  m.add_listener(names_[1], this, &ManagerHpBar::SetArmor);
  m.add_listener(names_[2], this, &ManagerHpBar::SetMaxHealth);
  m.add_listener(names_[3], this, &ManagerHpBar::SetMaxArmor);
}

void ManagerHpBar::on_disable() {
  auto& m = runtime().messenger();
  m.remove_listener(names_[0], this, &ManagerHpBar::SetHealth);
  m.remove_listener(names_[1], this, &ManagerHpBar::SetArmor);
  m.remove_listener(names_[2], this, &ManagerHpBar::SetMaxHealth);
  m.remove_listener(names_[3], this, &ManagerHpBar::SetMaxArmor);
}

void ManagerHpBar::SetHealth(float v) { m_curr_health = v, refresh(); }
void ManagerHpBar::SetArmor(float v) { m_curr_armor = v, refresh(); }
void ManagerHpBar::SetMaxHealth(float v) { m_max_health = v, refresh(); }
void ManagerHpBar::SetMaxArmor(float v) { m_max_armor = v, refresh(); }

void ManagerHpBar::refresh() {
  if (auto* bar = m_hp_bar.get()) bar->set_fill_amount(engine::fill_fraction(m_curr_health, m_max_health));
  if (auto* bar = m_arm_bar.get()) bar->set_fill_amount(engine::fill_fraction(m_curr_armor, m_max_armor));
}
