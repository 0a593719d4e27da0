/*
 * Wires a panel that enters from x -2000 and leaves towards x 2000; its link button opens
 * m_store_url without hiding it, and back hides it only while it is active.
 */
#include "game/menus/panel_go_dravo_games.h"

#include "engine/core/runtime.h"

void PanelGoDravoGames::on_create() {
  m_time_move = 0.5f;
  m_start_position = {-2000, 0, 0};
  m_hide_position = {2000, 0, 0};
  find_panel_parts(true);
  set_dimming(0.5f, TweenClock::kGame);
  set_slide_clock(TweenClock::kGame);
  m_button_go_to_dravo_games = bind("Panel/ButtonGoToDRAVO", [this] { runtime().device().open_url(m_store_url); });
  m_button_back = bind_once("Panel/ButtonBack", [this] {
    if (isActivePanel()) HidePanel();
  });
}
