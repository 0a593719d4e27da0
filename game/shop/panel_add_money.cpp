/*
 * Fills in an amount and slides the panel in through the base class; both buttons do no more than
 * hide it.
 */
#include "game/shop/panel_add_money.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"

void PanelAddMoney::on_create() {
  m_time_move = 0.5f;
  m_start_position = {0, -2000, 0};
  m_hide_position = {0, 2000, 0};
  find_panel_parts(true);
  set_dimming(0.8f, TweenClock::kGame);
  m_text_money = ui_parts::find<engine::Text>(object(), "Panel/TextMoney", type_name());
  m_button_back = bind_once("Panel/ButtonBack", [this] { HidePanel(); });
  m_button_rewarded_video = bind_once("Panel/ButtonRewardedVideo", [this] { HidePanel(); });
}

void PanelAddMoney::ShowPanel(int amount, Callback) {
  ui_parts::set_text(m_text_money, "+" + std::to_string(amount));
  // Repeated at each showing, ahead of the base call, so the panel comes up with this button
  // already disabled.
  ui_parts::set_interactable(m_button_rewarded_video, false);
  MenuPanel::ShowPanel();
}
