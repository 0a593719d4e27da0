/*
 * Connects the settings widgets to the saved values. on_create() first puts the stored state into
 * the switches and only then listens to them, so that loading is not taken for a change by the
 * player. Each later change is written and saved at once. Sound and music changes then have the
 * volumes worked out again from the store, which is why storing has to come before applying.
 */
#include "game/menus/panel_settings.h"

#include <string_view>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/ui/toggle.h"
#include "game/core/save_catalogue.h"
#include "game/core/save_keys.h"
#include "game/core/save_load_manager.h"
#include "engine/ui/text.h"
#include "engine/ui/text_table.h"
#include "game/core/interface_language.h"
#include "game/menus/player_comfort.h"

namespace {

// A stored switch sets the widget; a missing one is created as on (the widget keeps its look).
void restore(engine::Toggle* toggle, std::string_view key) {
  if (SaveLoadManager::HasKey(key)) {
    // Set without notifying, since the value has just come from the store and needs no writing
    // back.
    if (toggle) toggle->set_is_on_without_notify(SaveCatalogue::switch_on(key));
    return;
  }
  // Written even when the widget is missing, so the key exists from now on.
  SaveLoadManager::SetInt(key, 1);
  SaveLoadManager::save_all();
}

void store_switch(std::string_view key, bool on) {
  SaveLoadManager::SetInt(key, on ? 1 : 0);
  SaveLoadManager::save_all();
}

}  // namespace

void PanelSettings::on_create() {
  find_panel_parts(false);
  m_toggle_sound = ui_parts::find<engine::Toggle>(object(), "Panel/ToggleSound", type_name());
  m_toggle_music = ui_parts::find<engine::Toggle>(object(), "Panel/ToggleMusic", type_name());
  m_toggle_post_proc = ui_parts::find<engine::Toggle>(object(), "Panel/TogglePostProc", type_name());
  m_button_back = bind_once("Panel/ButtonBack", [this] {
    // The panel is hidden only while active, but the listeners hear of the press either way.
    if (isActivePanel()) HidePanel();
    OnClickBack.invoke();
  });
  m_button_code = bind("Panel/ButtonCode", [this] { OnClickCode.invoke(); });
  m_button_keys = bind("Panel/ButtonKeys", [this] { OnClickKeys.invoke(); });

  restore(m_toggle_music, save_keys::kMusicOn);
  restore(m_toggle_sound, save_keys::kSoundOn);
  restore(m_toggle_post_proc, save_keys::kPostProc);
  // Has to follow the restore() calls, which create the sound and music switches when they are
  // absent.
  comfort::apply_volumes(runtime());

  if (m_toggle_sound) m_toggle_sound->on_value_changed.add([this](bool v) { ToggleSound(v); });
  if (m_toggle_music) m_toggle_music->on_value_changed.add([this](bool v) { ToggleMusic(v); });
  if (m_toggle_post_proc) m_toggle_post_proc->on_value_changed.add([this](bool v) { TogglePostProc(v); });

  m_button_gdpr_privacy = bind("Panel/ButtonGDPR", [this] {
    runtime().device().open_url(m_privacy_url);
    OnPressButtonGDPR.invoke();
  });
  m_toggle_left_handed = ui_parts::find<engine::Toggle>(object(), "Panel/ToggleLeftHanded", type_name());
  m_toggle_large_text = ui_parts::find<engine::Toggle>(object(), "Panel/ToggleLargeText", type_name());
  m_toggle_vibration = ui_parts::find<engine::Toggle>(object(), "Panel/ToggleVibration", type_name());
  // Wires a switch that is only stored on change. HandedLayout and TextScale read theirs in
  // on_start(), so a canvas that has already started keeps its look. The listener holds the bare
  // key pointer, so the key must outlive the toggle, as the comfort constants do.
  auto comfort_switch = [](engine::Toggle* toggle, const char* key, bool on) {
    if (!toggle) return;
    toggle->set_is_on_without_notify(on);
    toggle->on_value_changed.add([key](bool v) { store_switch(key, v); });
  };
  // Unlike restore(), these calls do not create an absent key; left-handed layout and large text
  // then count as off.
  comfort_switch(m_toggle_left_handed, comfort::kLeftHanded, comfort::left_handed());
  comfort_switch(m_toggle_large_text, comfort::kLargeText, comfort::large_text());
  comfort_switch(m_toggle_vibration, comfort::kVibration, comfort::vibration_on());
  m_button_language = bind("Panel/ButtonLanguage", [this] { NextLanguage(); });
  m_button_music_volume = bind("Panel/ButtonMusicVolume", [this] { NextMusicVolume(); });
  m_button_sound_volume = bind("Panel/ButtonSoundVolume", [this] { NextSoundVolume(); });
  ui_parts::set_text(ui_parts::find<engine::Text>(object(), "Panel/ButtonLanguage/Text", type_name()),
                     engine::TextTable::of(runtime()).get("settings.language"));
  show_volumes();

  // Codes cannot be entered during the first launch.
  if (SaveCatalogue::game_start() < 2) ui_parts::set_interactable(m_button_code, false);
}

// Stores first, because apply_volumes() takes no value from here and reads the switch back.
void PanelSettings::ToggleSound(bool value) {
  store_switch(save_keys::kSoundOn, value);
  comfort::apply_volumes(runtime());
}

void PanelSettings::ToggleMusic(bool value) {
  store_switch(save_keys::kMusicOn, value);
  comfort::apply_volumes(runtime());
}

void PanelSettings::NextMusicVolume() {
  // Steps on from the stored volume, so a press at 75 stores 50. The sound manager and the label
  // both read that new value back afterwards.
  SaveLoadManager::SetInt(comfort::kMusicVolume, comfort::next_volume(comfort::music_volume()));
  SaveLoadManager::save_all();
  comfort::apply_volumes(runtime());
  show_volumes();
}

void PanelSettings::NextSoundVolume() {
  SaveLoadManager::SetInt(comfort::kSoundVolume, comfort::next_volume(comfort::sound_volume()));
  SaveLoadManager::save_all();
  comfort::apply_volumes(runtime());
  show_volumes();
}

// Builds both labels from the stored volumes, for example the translated word followed by " 75%".
// It has to run after each volume change, since nothing else here refreshes them.
void PanelSettings::show_volumes() {
  engine::TextTable& texts = engine::TextTable::of(runtime());
  ui_parts::set_text(ui_parts::find<engine::Text>(object(), "Panel/ButtonMusicVolume/Text", type_name()),
                     texts.get("settings.music_volume") + " " + std::to_string(comfort::music_volume()) + "%");
  ui_parts::set_text(ui_parts::find<engine::Text>(object(), "Panel/ButtonSoundVolume/Text", type_name()),
                     texts.get("settings.sound_volume") + " " + std::to_string(comfort::sound_volume()) + "%");
}

// The whole menu comes back in the other language (every label is set when its screen starts).
void PanelSettings::NextLanguage() {
  // Two languages take turns: "ru" gives "en", and any other current language gives "ru".
  std::string next = engine::TextTable::of(runtime()).is("ru") ? "en" : "ru";
  game::store_language_choice(runtime(), next);
  // Saved before the scene is loaded, so the choice is already kept when this menu is replaced.
  SaveLoadManager::save_all();
  runtime().load_scene("menu");
}

// Only stores the switch; nothing is applied to the picture here.
void PanelSettings::TogglePostProc(bool value) { store_switch(save_keys::kPostProc, value); }
