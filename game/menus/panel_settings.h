#pragma once
// The settings: sound, music and post-processing switches (stored at once, volumes applied at
// once), the code entry, the key choice and the maker's privacy page.
#include <string>

#include "engine/assets/fields.h"
#include "engine/events/callback_list.h"
#include "game/panels/menu_panel.h"

namespace engine {
class Toggle;
}

class PanelSettings : public MenuPanel {
  TREADFIRE_COMPONENT(PanelSettings)
 public:
  engine::CallbackList<> OnClickBack, OnClickCode, OnClickKeys, OnPressButtonGDPR;
  engine::Button *m_button_back = nullptr, *m_button_code = nullptr, *m_button_keys = nullptr,
                 *m_button_gdpr_privacy = nullptr;
  engine::Toggle *m_toggle_sound = nullptr, *m_toggle_music = nullptr, *m_toggle_post_proc = nullptr;
  // Beyond the basic switches: left-handed controls, larger text, vibration, the language and the
  // two volumes.
  engine::Toggle *m_toggle_left_handed = nullptr, *m_toggle_large_text = nullptr, *m_toggle_vibration = nullptr;
  engine::Button *m_button_language = nullptr, *m_button_music_volume = nullptr, *m_button_sound_volume = nullptr;
  std::string m_privacy_url = "https://treadfire.example/privacy";

  static void fields(engine::Fields<PanelSettings>& f) { f.add("m_privacy_url", &PanelSettings::m_privacy_url); }

  void on_create() override;

  void ToggleSound(bool value);
  void ToggleMusic(bool value);
  void TogglePostProc(bool value);
  void NextLanguage();
  void NextMusicVolume();
  void NextSoundVolume();

 private:
  void show_volumes();
};
