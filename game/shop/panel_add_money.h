#pragma once
// The money offer: shows the amount; its accept button is never usable, so nothing is granted.
#include <functional>

#include "game/panels/menu_panel.h"

namespace engine {
class Text;
}

class PanelAddMoney : public MenuPanel {
  TREADFIRE_COMPONENT(PanelAddMoney)
 public:
  using Callback = std::function<void()>;

  engine::Button *m_button_back = nullptr, *m_button_rewarded_video = nullptr;
  engine::Text* m_text_money = nullptr;

  void on_create() override;
  void ShowPanel(int amount, Callback callback);
};
