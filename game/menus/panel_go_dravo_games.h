#pragma once
// The maker's other game, with a link to its store page.
#include <string>

#include "engine/assets/fields.h"
#include "game/panels/menu_panel.h"

class PanelGoDravoGames : public MenuPanel {
  TREADFIRE_COMPONENT(PanelGoDravoGames)
 public:
  engine::Button *m_button_go_to_dravo_games = nullptr, *m_button_back = nullptr;
  std::string m_store_url = "https://treadfire.example/other-game";

  static void fields(engine::Fields<PanelGoDravoGames>& f) { f.add("m_store_url", &PanelGoDravoGames::m_store_url); }

  void on_create() override;
};
