/*
 * Turns the two mode buttons into one callback with a string and keeps leaving the panel as a
 * callback of its own.
 */
#pragma once
// One player or two.
#include <string>

#include "engine/events/callback_list.h"
#include "game/panels/menu_panel.h"

class PanelSelectPlayerMode : public MenuPanel {
  TREADFIRE_COMPONENT(PanelSelectPlayerMode)
 public:
  engine::CallbackList<> OnClickBack;
  // Carries "Player_1" or "Player_2".
  engine::CallbackList<std::string> OnSelectPlayerMode;
  engine::Button *m_button_exit = nullptr, *m_button_player_1 = nullptr, *m_button_player_2 = nullptr;

  void on_create() override;

 private:
  void select(const std::string& mode);
};
