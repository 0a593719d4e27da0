/*
 * Sets up the panel's movement and dimming, then wires its three buttons. Both answers end in
 * answer(), which stores and saves them before hiding the panel.
 */
#include "game/services/panel_gdpr.h"

#include "engine/core/runtime.h"
#include "game/core/save_keys.h"
#include "game/core/save_load_manager.h"

void PanelGDPR::on_create() {
  m_time_move = 0.5f;
  m_start_position = {-2000, 0, 0};
  m_hide_position = {2000, 0, 0};
  find_panel_parts(true);
  set_dimming(1.0f, TweenClock::kGame);
  set_slide_clock(TweenClock::kGame);
  m_button_privacy = bind("Panel/ButtonDravoPrivacy", [this] { runtime().device().open_url(m_privacy_url); });
  m_button_no = bind("Panel/ButtonNo", [this] { answer(true); });
  m_button_yes = bind("Panel/ButtonYES", [this] { answer(false); });
}

void PanelGDPR::answer(bool declined) {
  // This key becomes 1 after either answer; only the next one tells them apart, with 1 for a
  // refusal.
  SaveLoadManager::SetInt(save_keys::kResultGdpr, 1);
  SaveLoadManager::SetInt(save_keys::kResultGdprSdk, declined ? 1 : 0);
  SaveLoadManager::save_all();
  if (isActivePanel()) HidePanel();
}
