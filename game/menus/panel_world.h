#pragma once
// One world page of the level selection: its level buttons (named by their level, "Level12"),
// open up to the stored progress, and previous, next and exit buttons. The next-world button
// shows once the progress is past the page's highest level (decided when the page is created).
#include <string>
#include <vector>

#include "engine/assets/fields.h"
#include "engine/events/callback_list.h"
#include "game/panels/menu_panel.h"

class PanelWorld : public MenuPanel {
  TREADFIRE_COMPONENT(PanelWorld)
 public:
  struct BtnInfo {
    int level = 0;
    engine::Button* button = nullptr;
  };

  engine::CallbackList<std::string> OnLoadLevel;
  engine::CallbackList<int> OnPrevWorld, OnNextworld, OnHide;
  int m_curr_world = 1;
  std::vector<BtnInfo> m_buttons;

  static void fields(engine::Fields<PanelWorld>& f) { f.add("m_curr_world", &PanelWorld::m_curr_world); }

  void on_create() override;
  bool isActivePanel() override;
  void ShowPanel() override;
  void HidePanel() override;
  void ButtonUpdate();

 private:
  int max_level_ = 0;
};
