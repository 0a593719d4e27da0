#pragma once
// The key choice over the settings: one row per action with its key; choosing a row waits for
// the next key pressed (Escape or the pad's B gives up), reset brings back the defaults. Every
// change is stored at once. Rows are buttons, so arrows, D-pad and Enter/A move and choose.
#include <array>

#include "engine/input/key_bindings.h"
#include "game/panels/menu_panel.h"

namespace engine {
class Text;
}

class PanelKeys : public MenuPanel {
  TREADFIRE_COMPONENT(PanelKeys)
 public:
  static constexpr const char* kWaiting = "?";

  engine::Button *m_button_back = nullptr, *m_button_reset = nullptr;

  void on_create() override;
  void update() override;
  void HidePanel() override;
  // The back key while a key is awaited gives up the wait only; true when it did.
  bool CancelCapture();

 private:
  void show_keys();
  std::array<engine::Text*, engine::KeyBindings::kCount> key_texts_{};
  int shown_revision_ = -1;
  int shown_capture_ = -2;
};
