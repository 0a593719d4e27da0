/*
 * Offers one player or two: a choice hides the panel if it is still active, then sends "Player_1"
 * or "Player_2" to the listeners, while exit hides it and raises OnClickBack.
 */
#include "game/menus/panel_select_player_mode.h"

#include "engine/core/object.h"

void PanelSelectPlayerMode::on_create() {
  m_time_move = 0.5f;
  m_start_position = {0, -2000, 0};
  m_hide_position = {0, 2000, 0};
  find_panel_parts(false);
  m_button_exit = bind_once("Panel/ButtonExit", [this] {
    HidePanel();
    OnClickBack.invoke();
  });
  m_button_player_1 = bind_once("Panel/ButtonPlayer_1", [this] { select("Player_1"); });
  m_button_player_2 = bind_once("Panel/ButtonPlayer_2", [this] { select("Player_2"); });
}

void PanelSelectPlayerMode::select(const std::string& mode) {
  if (isActivePanel()) HidePanel();
  OnSelectPlayerMode.invoke(mode);
}
