/*
 * Turns messenger events into animations and offers the operations that animations and buttons
 * call by name. While enabled it listens for a death and for the level's end; each plays a clip,
 * and the operations then leave the scene or sell a life. The purse is reached through the "Money"
 * object and the level_purse helpers.
 */
#include "game/level_flow/global_settings_function.h"

#include <string>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/events/messenger.h"
#include "engine/render/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/constants.h"
#include "game/core/game_events.h"
#include "game/core/saturating.h"
#include "game/damage/part_lookup.h"
#include "game/hud/manager_money.h"
#include "game/level_flow/level_progress.h"
#include "game/level_flow/scene_names.h"

void GlobalSettingsFunction::on_create() {
  m_animator = weak_of(object().get_component<engine::Animator>());
  m_button_buy_life_for_money = weak_of(find_on_child<engine::Button>(object(), "ButtonBuyLife"));
  if (auto* b = m_button_buy_life_for_money.get()) price_text_ = weak_of(b->object().get_component_in_children<engine::Text>(true));
  if (auto* m = object().scene().find("Money")) m_manager_money = weak_of(m->get_component<ManagerMoney>());
  Dravo::Constants::set_last_scene(object().scene().name());
  // The step is fixed here, before any purchase: a first price of 1000 gives 500, so the continues
  // cost 1000, 1500, 2000. An odd price rounds the step down.
  m_money_progress = m_money_for_life_player / 2;
}

void GlobalSettingsFunction::on_enable() {
  auto& m = runtime().messenger();
  m.add_listener(GameEvents::DestroyPlayer, this, &GlobalSettingsFunction::ShowContinue);
  m.add_listener(GameEvents::NextLevel, this, &GlobalSettingsFunction::NextLevel);
}

// Mirrors on_enable(): a listener added there must be removed here, as the messenger is given a
// bare this pointer.
void GlobalSettingsFunction::on_disable() {
  auto& m = runtime().messenger();
  m.remove_listener(GameEvents::DestroyPlayer, this, &GlobalSettingsFunction::ShowContinue);
  m.remove_listener(GameEvents::NextLevel, this, &GlobalSettingsFunction::NextLevel);
}

void GlobalSettingsFunction::ShowContinue() {
  if (auto* a = m_animator.get()) a->play("ShowContinue");
}

void GlobalSettingsFunction::NextLevel() {
  if (auto* a = m_animator.get()) a->play("NextLevel");
}

void GlobalSettingsFunction::go_to_main_menu() {
  runtime().load_scene(scene_names::kGameOver);
  // The clock belongs to the runtime, not to the scene, so a changed scale would carry over into
  // the next one.
  runtime().time().set_time_scale(1);
}

void GlobalSettingsFunction::reload_level() {
  runtime().load_scene(object().scene().name());
  runtime().time().set_time_scale(1);
}

void GlobalSettingsFunction::go_to_next_level() {
  // Recorded before the load, while this scene's name and number are still the current ones.
  record_level_won(object().scene().name(), Dravo::Constants::get_number_last_loaded_scene());
  runtime().load_scene(scene_names::kNextLevel);
  runtime().time().set_time_scale(1);
}

int GlobalSettingsFunction::balance() const { return level_purse(m_manager_money.get()); }

// Price and purse both change during play, so this must run each time the panel is to show them.
void GlobalSettingsFunction::tune_game_over_panel() {
  if (auto* b = m_button_buy_life_for_money.get()) b->set_interactable(balance() >= m_money_for_life_player);
  if (auto* t = price_text_.get()) t->set_text(std::to_string(m_money_for_life_player));
}

void GlobalSettingsFunction::buy_life_for_money() {
  // Tested at the purchase too, since the button's state dates from the last
  // tune_game_over_panel().
  if (balance() < m_money_for_life_player) return;
  charge_level_purse(runtime(), m_manager_money.get(), m_money_for_life_player);
  runtime().messenger().broadcast(GameEvents::pl1_rest_life);
  // Raised after the charge, so the price just shown is the one paid.
  m_money_for_life_player = Dravo::saturating_add(m_money_for_life_player, m_money_progress);
}
