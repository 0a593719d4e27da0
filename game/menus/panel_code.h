#pragma once
// The code entry over the settings: type a word, OK checks it (the panel stays open).
#include "game/panels/menu_panel.h"

namespace engine {
class InputField;
}

class PanelCode : public MenuPanel {
  TREADFIRE_COMPONENT(PanelCode)
 public:
  engine::Button *m_button_back = nullptr, *m_button_ok = nullptr;
  engine::InputField* m_input_field = nullptr;

  void on_create() override;
  void ShowPanel() override;
  void CheckCode();
};
