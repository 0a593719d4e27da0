#pragma once
// The consent question in the main menu: may the player's data be used for personalised
// content? Either answer is stored and saved at once; a link opens the privacy policy.
#include <string>

#include "engine/assets/fields.h"
#include "game/panels/menu_panel.h"

class PanelGDPR : public MenuPanel {
  TREADFIRE_COMPONENT(PanelGDPR)
 public:
  engine::Button *m_button_privacy = nullptr, *m_button_no = nullptr, *m_button_yes = nullptr;
  std::string m_privacy_url = "https://treadfire.example/privacy";

  static void fields(engine::Fields<PanelGDPR>& f) { f.add("m_privacy_url", &PanelGDPR::m_privacy_url); }

  void on_create() override;

 private:
  void answer(bool declined);
};
