/*
 * Keeps the caller's callback from ShowPanel until the buy button runs it or another showing
 * replaces it. Back hides the panel without running it.
 */
#include "game/shop/panel_buy_dialog.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"

void PanelBuyDialog::on_create() {
  m_time_move = 0.5f;
  m_start_position = {0, -2000, 0};
  m_hide_position = {0, 2000, 0};
  find_panel_parts(true);
  set_dimming(0.8f, TweenClock::kGame);
  m_text_price = ui_parts::find<engine::Text>(object(), "Panel/ButtonBuy/Text", type_name());
  if (engine::Object* value = object().find("Panel/TextPriceValue")) m_text_price_value = value->get_component<engine::Text>();
  m_button_back = bind_once("Panel/ButtonBack", [this] { HidePanel(); });
  m_button_buy = bind_once("Panel/ButtonBuy", [this] {
    Callback callback = std::move(m_callback);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly; a repeated
    // click then finds nothing to call.
    m_callback = nullptr;
    if (callback) callback();
    HidePanel();
  });
}

void PanelBuyDialog::ShowPanel(int price, int money, Callback callback) {
  m_callback = std::move(callback);
  ui_parts::set_text(m_text_price, std::to_string(price));
  ui_parts::set_text(m_text_price_value, std::to_string(price));
  // Uses the money passed in by the caller, not the stored purse.
  ui_parts::set_interactable(m_button_buy, money >= price);
  MenuPanel::ShowPanel();
}
