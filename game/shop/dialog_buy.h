#pragma once
// The two-tank screen's buy dialog: OK sends the event of what is being bought (once: the state
// falls back to NONE), Cancel sends "hide_panel_buy".
#include <string_view>

#include "engine/core/component.h"
#include "game/panels/ui_parts.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class DialogBuy : public engine::Component {
  TREADFIRE_COMPONENT(DialogBuy)
 public:
  enum class State { BUY_TANK = 1, BUY_HP, BUY_ARM, BUY_SPEED, BUY_RELOAD, BUY_WEAPON_2, BUY_WEAPON_3, NONE };

  State m_state = State::NONE;
  int m_price = 0;
  engine::Text* m_text_price = nullptr;
  engine::Button* m_button_price = nullptr;

  void on_create() override;
  void on_destroy() override;

  int Price() const { return m_price; }
  // Writes the price on OK, which is usable only when the purse holds that much.
  void set_Price(int price);
  State StateBuy() const { return m_state; }
  void set_StateBuy(State state) { m_state = state; }

  void DoAction();
  void DoCancel();

  static std::string_view event_of(State state);

 private:
  ui_parts::Clicks clicks_;
  engine::Button* m_button_cancel = nullptr;
};
