/*
 * Shows the health passed with each EHP event, then fades the bar and its frame together. SetHp
 * sets the fill and restarts the fade routine, so the bar stays visible while hits keep coming.
 */
#include "game/hud/enemy_hp_bar.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/events/messenger.h"
#include "engine/ui/fill.h"
#include "engine/ui/image.h"
#include "game/core/game_events.h"
#include "game/damage/part_lookup.h"

void EnemyHpBar::on_create() {
  m_hp_bar = weak_of(find_on_child<engine::Image>(object(), "ImageEnemyHpBar"));
  if (auto* bar = m_hp_bar.get()) bar->fill_type = engine::ImageType::FILLED;
  m_shell_hp_bar = weak_of(object().get_component<engine::Image>());
  set_alpha(0);  // nothing hit yet
}

void EnemyHpBar::on_enable() { runtime().messenger().add_listener(GameEvents::EHP, this, &EnemyHpBar::SetHp); }
void EnemyHpBar::on_disable() { runtime().messenger().remove_listener(GameEvents::EHP, this, &EnemyHpBar::SetHp); }

void EnemyHpBar::SetHp(float health, float maximum) {
  // A killing blow may leave health below zero; it counts as 0.
  if (auto* bar = m_hp_bar.get()) bar->set_fill_amount(engine::fill_fraction(std::max(health, 0.0f), maximum));
  // An older fade left running would keep lowering the alpha under the new one.
  stop_routine(fading_);
  fading_ = start_routine(fade());
}

engine::Routine EnemyHpBar::fade() {
  set_alpha(1);
  float t = 0;
  while (t < m_max_time_hide) {
    co_await engine::wait_seconds(TIME_ITER);
    // With 5 seconds, t = 1 gives alpha 0.8.
    set_alpha(1 - t / m_max_time_hide);
    t += TIME_ITER;
  }
  set_alpha(0);
}

void EnemyHpBar::set_alpha(float a) {
  if (auto* i = m_hp_bar.get()) i->set_alpha(a);
  if (auto* i = m_shell_hp_bar.get()) i->set_alpha(a);
}
