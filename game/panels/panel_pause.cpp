/*
 * Freezes game time while the pause panel is up and stores the radar switch. ShowPanel sets the
 * time scale to 0 and starts the overlay and the slide, which run on real time and so still move.
 * HidePanel slides out, and its last step sets the scale back to 1. Presses pass through button(),
 * which disarms, hides and then raises the given list.
 */
#include "game/panels/panel_pause.h"

#include <string>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/events/messenger.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/core/constants.h"
#include "game/core/game_events.h"
#include "game/core/save_catalogue.h"
#include "game/core/save_keys.h"
#include "game/core/save_load_manager.h"
#include "game/damage/part_lookup.h"
#include "game/panels/abstract_panel.h"
#include "game/panels/panel_tween.h"

void PanelPause::on_create() {
  engine::Object& o = object();
  m_panel = o.find("Panel") ? o.find("Panel")->handle() : engine::Weak<engine::Object>();
  m_imge_fade = weak_of(find_on_child<engine::Image>(o, "Fade"));
  m_text_level = weak_of(find_on_child<engine::Text>(o, "Panel/TextLevel"));
  m_button_radar = weak_of(find_on_child<engine::Toggle>(o, "Panel/ButtonRadar"));
  if (auto* fade = m_imge_fade.get()) fade->object().set_active(false);
  if (auto* panel = m_panel.get()) panel->set_active(false);
  m_button_back = weak_of(bind_child_button(o, "Panel/ButtonExit", [this] { button(&OnClickBack); }, type_name()));
  m_button_replay = weak_of(bind_child_button(o, "Panel/ButtonReplay", [this] { button(&OnClickReplay); }, type_name()));
  m_button_play = weak_of(bind_child_button(o, "Panel/ButtonPlay", [this] { button(nullptr); }, type_name()));

  engine::Toggle* radar = m_button_radar.get();
  if (!radar) return;
  // With two players the toggle is hidden before the key check, so the stored setting is neither
  // read nor created here.
  if (Dravo::Constants::is_two_player) {
    radar->object().set_active(false);
    return;
  }
  // The switch shows exactly what is stored; a missing key means on, written at once.
  if (!SaveLoadManager::HasKey(save_keys::kRadarOn)) {
    SaveLoadManager::SetInt(save_keys::kRadarOn, 1);
    SaveLoadManager::save_all();
  }
  // Set without notify because this only mirrors the stored value; radar_changed() is connected
  // afterwards and saves and broadcasts later changes.
  radar->set_is_on_without_notify(SaveCatalogue::switch_on(save_keys::kRadarOn));
  radar->on_value_changed.add([this](bool on) { radar_changed(on); });
}

void PanelPause::radar_changed(bool on) {
  SaveLoadManager::SetInt(save_keys::kRadarOn, on ? 1 : 0);
  SaveLoadManager::save_all();
  runtime().messenger().broadcast(GameEvents::Radar, on);
}

void PanelPause::SetLevelText(int level) {
  if (auto* t = m_text_level.get()) t->set_text("Level: " + std::to_string(level));
}

bool PanelPause::isActivePanel() const {
  engine::Object* panel = m_panel.get();
  return panel && panel->active_self();
}

void PanelPause::ShowPanel() {
  runtime().time().set_time_scale(0);
  // Cancels a hide in progress, whose last step would restart time and switch off the reopened
  // panel.
  stop_all_routines();
  start_routine(fade_overlay(time(), m_imge_fade, true));
  armed_ = true;
  engine::Object* panel = m_panel.get();
  if (!panel) return;
  panel->set_active(true);
  start_routine(slide_panel(time(), m_panel, m_start_position, {0, 0, 0}, m_time_move, nullptr));
}

void PanelPause::HidePanel() {
  stop_all_routines();
  armed_ = false;
  start_routine(fade_overlay(time(), m_imge_fade, false));
  engine::Weak<engine::Object> panel = m_panel;
  // The way out starts at the centre, so a panel caught halfway in jumps there first.
  start_routine(slide_panel(time(), m_panel, {0, 0, 0}, m_hide_position, m_time_move, [this, panel] {
    if (engine::Object* p = panel.get()) p->set_active(false);
    runtime().time().set_time_scale(1);
  }));
}

void PanelPause::button(engine::CallbackList<>* raise) {
  // One press per showing: a second tap while the panel slides out does nothing.
  if (!armed_) return;
  armed_ = false;
  if (isActivePanel()) HidePanel();
  // A null list is the play button: it just hides. With a slide time above 0, handlers run before
  // the slide's last step has restarted time.
  if (raise) raise->invoke();
}
