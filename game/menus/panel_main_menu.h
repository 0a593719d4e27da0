#pragma once
// The main menu: play, settings and the maker's other game. It fades in and out as a whole.
#include "engine/events/callback_list.h"
#include "game/panels/menu_panel.h"

namespace engine {
class CanvasGroup;
}

class PanelMainMenu : public MenuPanel {
  TREADFIRE_COMPONENT(PanelMainMenu)
 public:
  engine::CallbackList<> OnClickSelectLevel, OnClickSettings, OnClickShowDravoPanel;
  engine::Button *m_button_select_level = nullptr, *m_button_dravo = nullptr, *m_button_settings = nullptr;
  engine::CanvasGroup* m_canvas_group = nullptr;

  void on_create() override;
  void ShowPanel() override;
  void HidePanel() override;

 private:
  void fade(bool show);
  engine::RoutineId fade_{};
};
