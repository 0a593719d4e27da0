#pragma once
// "Quit the game?": back or OK over a dimmed screen.
#include "engine/events/callback_list.h"
#include "game/panels/menu_panel.h"

class PanelExit : public MenuPanel {
  TREADFIRE_COMPONENT(PanelExit)
 public:
  engine::CallbackList<> OnClickBack, OnClickExit;
  engine::Button *m_button_back = nullptr, *m_button_ok = nullptr;

  void on_create() override;
};
