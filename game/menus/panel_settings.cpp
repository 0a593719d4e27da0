#include "game/menus/panel_settings.h"

#include <string_view>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/ui/toggle.h"
#include "game/core/save_catalogue.h"
#include "game/core/save_keys.h"
#include "game/core/save_load_manager.h"
#include "game/sound/sound_manager.h"

namespace {

// A stored switch sets the widget; a missing one is created as on (the widget keeps its look).
void restore(engine::Toggle* toggle, std::string_view key) {
  if (SaveLoadManager::HasKey(key)) {
    if (toggle) toggle->set_is_on_without_notify(SaveLoadManager::GetInt(key) > 0);
    return;
  }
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
    if (isActivePanel()) HidePanel();
    OnClickBack.invoke();
  });
  m_button_code = bind("Panel/ButtonCode", [this] { OnClickCode.invoke(); });

  restore(m_toggle_music, save_keys::kMusicOn);
  restore(m_toggle_sound, save_keys::kSoundOn);
  restore(m_toggle_post_proc, save_keys::kPostProc);
  SoundManager& sound = SoundManager::instance(runtime());
  sound.SoundVolume(m_toggle_sound && !m_toggle_sound->get_is_on() ? 0 : 1);
  sound.MusicVolume(m_toggle_music && !m_toggle_music->get_is_on() ? 0 : 1);

  if (m_toggle_sound) m_toggle_sound->on_value_changed.add([this](bool v) { ToggleSound(v); });
  if (m_toggle_music) m_toggle_music->on_value_changed.add([this](bool v) { ToggleMusic(v); });
  if (m_toggle_post_proc) m_toggle_post_proc->on_value_changed.add([this](bool v) { TogglePostProc(v); });

  m_button_gdpr_privacy = bind("Panel/ButtonGDPR", [this] {
    runtime().device().open_url(m_privacy_url);
    OnPressButtonGDPR.invoke();
  });
  // Codes cannot be entered during the first launch.
  if (SaveCatalogue::game_start() < 2) ui_parts::set_interactable(m_button_code, false);
}

void PanelSettings::ToggleSound(bool value) {
  store_switch(save_keys::kSoundOn, value);
  SoundManager::instance(runtime()).SoundVolume(value ? 1 : 0);
}

void PanelSettings::ToggleMusic(bool value) {
  store_switch(save_keys::kMusicOn, value);
  SoundManager::instance(runtime()).MusicVolume(value ? 1 : 0);
}

void PanelSettings::TogglePostProc(bool value) { store_switch(save_keys::kPostProc, value); }
