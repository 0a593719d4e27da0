/*
 * Holds the player's balance during a level and applies the signed amounts that arrive as pl1_mon
 * events. The balance is loaded on creation and stored on destruction. Purchases go through the
 * free functions at the end, which also work without a counter.
 */
#include "game/hud/manager_money.h"

#include <string>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/events/messenger.h"
#include "engine/ui/text.h"
#include "game/core/constants.h"
#include "game/core/game_events.h"
#include "game/core/saturating.h"
#include "game/core/save_catalogue.h"
#include "game/core/save_keys.h"
#include "game/core/save_load_manager.h"
#include "game/damage/part_lookup.h"

void ManagerMoney::on_create() {
  m_text_money = weak_of(object().get_component_in_children<engine::Text>(true));
  load();
  Dravo::Constants::set_GoldLevel(0);
}

void ManagerMoney::load() {
  if (SaveLoadManager::HasKey(save_keys::kMoney)) m_money = SaveCatalogue::money();
  show();
}

void ManagerMoney::save() {
  SaveLoadManager::SetInt(save_keys::kMoney, m_money);
  SaveLoadManager::save_all();
}

void ManagerMoney::on_enable() { runtime().messenger().add_listener(GameEvents::pl1_mon, this, &ManagerMoney::ChangeMoney); }
void ManagerMoney::on_disable() { runtime().messenger().remove_listener(GameEvents::pl1_mon, this, &ManagerMoney::ChangeMoney); }
void ManagerMoney::on_destroy() { save(); }

void ManagerMoney::ChangeMoney(int m) {
  m_money = Dravo::saturating_add(m_money, m);
  // Negative amounts count here too: a gain of 50 followed by a charge of 20 leaves GoldLevel at
  // 30.
  m_money_for_level = Dravo::saturating_add(m_money_for_level, m);
  show();
  Dravo::Constants::set_GoldLevel(m_money_for_level);
}

void ManagerMoney::show() {
  if (engine::Text* t = m_text_money.get()) t->set_text(std::to_string(m_money));
}

int level_purse(const ManagerMoney* counter) { return counter ? counter->Money() : SaveCatalogue::money(); }

void charge_level_purse(engine::Runtime& runtime, ManagerMoney* counter, int amount) {
  // Worked out before the broadcast, because the counter's listener changes the balance during it.
  // With 100 in the purse and a charge of 30, this is 70 and the listener brings the counter to 70
  // as well.
  const int after = Dravo::saturating_sub(level_purse(counter), amount);
  runtime.messenger().broadcast(GameEvents::pl1_mon, -amount);
  // Without a money counter the purse is the store's alone.
  SaveLoadManager::SetInt(save_keys::kMoney, counter ? counter->Money() : after);
}
