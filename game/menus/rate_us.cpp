/*
 * Asks for a rating when the scene starts. on_create() wires the buttons, and on_start() shows the
 * panel if menus::rate_prompt_due() agrees. Two flags stop the asking: the stored one once the
 * player chose to rate, and the static m_is_shoow for the rest of the run.
 */
#include "game/menus/rate_us.h"

#include "engine/core/runtime.h"
#include "engine/ui/text.h"
#include "game/core/save_catalogue.h"
#include "game/core/save_keys.h"
#include "game/core/save_load_manager.h"
#include "game/menus/rate_us_rule.h"

void RateUs::on_create() {
  m_time_move = 0.5f;
  m_start_position = {-2000, 0, 0};
  m_hide_position = {2000, 0, 0};
  find_panel_parts(true);
  set_dimming(1.0f, TweenClock::kGame);
  set_slide_clock(TweenClock::kGame);
  m_text_title = ui_parts::find<engine::Text>(object(), "Panel/TextTitle", type_name());
  m_text = ui_parts::find<engine::Text>(object(), "Panel/Text", type_name());
  m_text_lets_do = ui_parts::find<engine::Text>(object(), "Panel/ButtonRateUs/Text", type_name());
  m_text_another_time = ui_parts::find<engine::Text>(object(), "Panel/ButtonAnotherTime/Text", type_name());
  m_button_another_time = bind_once("Panel/ButtonAnotherTime", [this] {
    if (isActivePanel()) HidePanel();
  });
  m_button_lets_do = bind_once("Panel/ButtonRateUs", [this] {
    // Saved before the link is opened, so the answer is kept even if the player does not come back
    // from the store page.
    SaveLoadManager::SetInt(save_keys::kRateUs, 1);
    SaveLoadManager::save_all();
    runtime().device().open_url(m_store_url);
    if (isActivePanel()) HidePanel();
  });
}

void RateUs::on_start() {
  if (!menus::rate_prompt_due(SaveCatalogue::rate_us(), SaveCatalogue::game_start(), m_is_shoow)) return;
  // Static, so a new RateUs in a reloaded scene does not ask again.
  m_is_shoow = true;
  ShowPanel();
}
