#pragma once
// Now and then at start-up, asks the player to rate the game on its store page.
#include <string>

#include "engine/assets/fields.h"
#include "game/panels/menu_panel.h"

namespace engine {
class Text;
}

class RateUs : public MenuPanel {
  TREADFIRE_COMPONENT(RateUs)
 public:
  static inline bool m_is_shoow = false;  // shown in this run
  engine::Text *m_text_title = nullptr, *m_text = nullptr, *m_text_lets_do = nullptr, *m_text_another_time = nullptr;
  engine::Button *m_button_lets_do = nullptr, *m_button_another_time = nullptr;
  std::string m_store_url = "https://treadfire.example/store";

  static void fields(engine::Fields<RateUs>& f) { f.add("m_store_url", &RateUs::m_store_url); }

  void on_create() override;
  void on_start() override;
};
