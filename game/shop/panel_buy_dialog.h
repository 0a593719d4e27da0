#pragma once
// "Buy for N?": the buy button is usable only when the purse holds the price, and it buys once
// per showing.
#include <functional>

#include "game/panels/menu_panel.h"

namespace engine {
class Text;
}

class PanelBuyDialog : public MenuPanel {
  TREADFIRE_COMPONENT(PanelBuyDialog)
 public:
  using Callback = std::function<void()>;

  Callback m_callback;
  engine::Button *m_button_back = nullptr, *m_button_buy = nullptr;
  engine::Text* m_text_price = nullptr;
  engine::Text* m_text_price_value = nullptr;  // beside "Price:", where the scene has one

  void on_create() override;
  void ShowPanel(int price, int money, Callback callback);
};
