/*
 * Runs the game-over choice: ShowPanel fills in the price, fades the overlay in and slides the
 * panel to the centre. A press goes through button(), which hides the panel and then raises the
 * matching callback list. All motion uses this component's routines, so a show or hide first stops
 * whatever the previous one left running.
 */
#include "game/panels/panel_game_over.h"

#include <string>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/damage/part_lookup.h"
#include "game/panels/panel_tween.h"

void PanelGameOver::on_create() {
  engine::Object& o = object();
  m_panel = o.find("Panel") ? o.find("Panel")->handle() : engine::Weak<engine::Object>();
  m_imge_fade = weak_of(find_on_child<engine::Image>(o, "Fade"));
  m_text_money = weak_of(find_on_child<engine::Text>(o, "Panel/ButtonMoney/Text"));
  if (auto* fade = m_imge_fade.get()) fade->object().set_active(false);
  if (auto* panel = m_panel.get()) panel->set_active(false);
  m_button_exit = weak_of(bind_button("Panel/ButtonExit", [this] { button(OnClickExit); }));
  m_button_move = weak_of(bind_button("Panel/ButtonMove", [this] { button(OnClickMove); }));
  m_button_money = weak_of(bind_button("Panel/ButtonMoney", [this] { button(OnClickMoney); }));
}

void PanelGameOver::ShowPanel(int money, int money_for_life) {
  if (auto* b = m_button_move.get()) b->set_interactable(true);
  if (auto* t = m_text_money.get()) t->set_text(std::to_string(money_for_life));
  // A balance equal to the price is enough: 100 against 100 enables the button, 99 does not.
  if (auto* b = m_button_money.get()) b->set_interactable(money >= money_for_life);
  ShowPanel();
}

bool PanelGameOver::isActivePanel() {
  engine::Object* panel = m_panel.get();
  return panel && panel->active_self();
}

void PanelGameOver::ShowPanel() {
  // Also stops a hide still sliding, whose last step would switch the panel off again.
  stop_all_routines();
  start_routine(fade_overlay(time(), m_imge_fade, true));
  arm_buttons();
  engine::Object* panel = m_panel.get();
  if (!panel) return;
  panel->set_active(true);
  start_routine(MovePanel(m_start_position, {0, 0, 0}, panel, nullptr));
}

void PanelGameOver::HidePanel() {
  take_buttons();  // on its way out it takes no more presses
  stop_all_routines();
  start_routine(fade_overlay(time(), m_imge_fade, false));
  engine::Weak<engine::Object> panel = m_panel;
  start_routine(MovePanel({0, 0, 0}, m_hide_position, panel.get(), [panel] {
    if (engine::Object* p = panel.get()) p->set_active(false);
  }));
}

void PanelGameOver::button(engine::CallbackList<>& raise) {
  if (!take_buttons()) return;
  // Hiding comes before raising, so a handler that shows the panel again wins; the other way round
  // this hide would cancel it.
  if (isActivePanel()) HidePanel();
  raise.invoke();
}
