/*
 * Turns OK into one event picked by m_state, and Cancel into the hide event. The price and the
 * state are set separately, and DoAction uses the state up, so another OK without a new
 * set_StateBuy sends the hide event instead.
 */
#include "game/shop/dialog_buy.h"

#include "engine/core/runtime.h"
#include "engine/events/messenger.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/save_catalogue.h"
#include "game/panels/ui_parts.h"

void DialogBuy::on_create() {
  m_button_price = ui_parts::find<engine::Button>(object(), "ButtonOk", "DialogBuy");
  m_text_price = ui_parts::find<engine::Text>(object(), "ButtonOk/TextPrice", "DialogBuy");
  m_button_cancel = ui_parts::find<engine::Button>(object(), "ButtonCancel", "DialogBuy");
  clicks_.add(m_button_price, [this] { DoAction(); });
  clicks_.add(m_button_cancel, [this] { DoCancel(); });
}

void DialogBuy::on_destroy() {
  clicks_.clear();
}

void DialogBuy::set_Price(int price) {
  m_price = price;
  ui_parts::set_text(m_text_price, std::to_string(price));
  // The purse is read only at this moment; if the money changes later, the button follows at the
  // next set_Price. A purse equal to the price is enough.
  ui_parts::set_interactable(m_button_price, SaveCatalogue::money() >= price);
}

// The views returned point at string literals, so they stay valid for the whole run.
std::string_view DialogBuy::event_of(State state) {
  switch (state) {
    case State::BUY_TANK: return "unlock_curr_tank";
    case State::BUY_HP: return "buy_hp_curr_tank";
    case State::BUY_ARM: return "buy_arm_curr_tank";
    case State::BUY_SPEED: return "buy_speed_curr_tank";
    case State::BUY_RELOAD: return "buy_reload_curr_tank";
    case State::BUY_WEAPON_2: return "buy_weapon_2_curr_tank";
    case State::BUY_WEAPON_3: return "buy_weapon_3_curr_tank";
    case State::NONE: break;
  }
  return "hide_panel_buy";
}

void DialogBuy::DoAction() {
  // The state is cleared before the broadcast, so a new state set by a listener is not overwritten
  // afterwards.
  State state = m_state;
  m_state = State::NONE;
  runtime().messenger().broadcast(event_of(state));
}

void DialogBuy::DoCancel() { runtime().messenger().broadcast(std::string_view("hide_panel_buy")); }
