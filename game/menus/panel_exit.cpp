/*
 * Wires a confirmation panel whose back button hides it before telling the listeners, while OK
 * raises its callback and hides nothing itself.
 */
#include "game/menus/panel_exit.h"

void PanelExit::on_create() {
  m_time_move = 0.5f;
  m_start_position = {0, -2000, 0};
  m_hide_position = {0, 2000, 0};
  find_panel_parts(true);
  set_dimming(0.8f, TweenClock::kGame);
  m_button_back = bind_once("Panel/ButtonBack", [this] {
    HidePanel();
    OnClickBack.invoke();
  });
  m_button_ok = bind("Panel/ButtonOK", [this] { OnClickExit.invoke(); });
}
