/*
 * Declares the component that holds the menu scene's panels together. Its panel pointers are
 * looked up on creation, its callback connections live from enable to disable, and its update
 * drives the back key.
 */
#pragma once
// The "menu" scene's controller: connects its panels, plays the menu music, sets the consent
// default from the device language, and answers the back key.
#include <string>

#include "engine/assets/fields.h"
#include "engine/core/component.h"
#include "game/panels/ui_parts.h"

class FadeImage;
class PanelMainMenu;
class PanelSettings;
class PanelSelectLevel;
class PanelCode;
class PanelKeys;
class PanelExit;
class PanelGoDravoGames;
class PanelSelectPlayerMode;
class PanelGDPR;
class RateUs;

class menu : public engine::Component {
  TREADFIRE_COMPONENT(menu)
 public:
  // These pointers are borrowed from the scene, not owned. Each stays null when the scene lacks
  // that object.
  FadeImage* m_fade_image = nullptr;
  engine::Button* m_button_exit = nullptr;
  PanelMainMenu* m_panel_main_menu = nullptr;
  PanelSettings* m_panel_settings = nullptr;
  PanelSelectLevel* m_panel_select_level = nullptr;
  PanelCode* m_panel_code = nullptr;
  PanelKeys* m_panel_keys = nullptr;
  PanelExit* m_panel_exit = nullptr;
  PanelGoDravoGames* m_panel_go_dravo = nullptr;
  PanelSelectPlayerMode* m_panel_select_player_mode = nullptr;
  PanelGDPR* m_panel_gdpr = nullptr;
  RateUs* m_rate_us = nullptr;
  // Length in seconds of the pause after a handled back press; the only value a scene can set.
  float m_time_escape = 1.2f;
  // Seconds left of that pause; zero or less means that the back key is accepted.
  float m_stop_escape = 0;

  static void fields(engine::Fields<menu>& f) { f.add("m_time_escape", &menu::m_time_escape); }

  void on_create() override;
  void on_enable() override;
  void on_disable() override;
  void on_start() override;
  void update() override;

  void ShowMenu();
  void ShowSettings();
  void ShowModePlayer();
  void ShowPanelCode();
  void ShowPanelKeys();
  void show_panel_go_to_dravo();
  void show_panel_gdpr();
  void ExitGame();
  void SelectPlayerMode(const std::string& mode);
  void LoadLevel(const std::string& level);

 private:
  void handle_back();
  // One step per connection made in on_enable, run and cleared by on_disable.
  std::vector<std::function<void()>> disconnect_;
  ui_parts::Clicks clicks_;
};
