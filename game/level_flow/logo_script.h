#pragma once
// The launch scene: counts launches, runs the one-time progress migration, saves, and decides
// whether the tank preview is shown before the menu.
#include <string>

#include "engine/assets/fields.h"
#include "engine/assets/component_registry.h"
#include "engine/core/component.h"

class LogoScript : public engine::Component {
  TREADFIRE_COMPONENT(LogoScript)
 public:
  static constexpr int kMigrationMarker = 99999;

  bool is_show_preview = false;
  std::string m_button = "Canvas/ButtonPlay";  // the intro's end: this button leads on

  static void fields(engine::Fields<LogoScript>& f) { f.add("m_button", &LogoScript::m_button); }
  static void methods(engine::Methods<LogoScript>& m) { m.add("go_to_main_menu", &LogoScript::go_to_main_menu); }

  void go_to_main_menu();

  void on_create() override;
  void on_start() override;

  // The launch bookkeeping on the store; returns whether the preview is to be shown.
  static bool count_launch();

 private:
  bool leaving_ = false;
};
