/*
 * Lets the player choose keys, with the runtime's KeyBindings as the state that counts. The
 * buttons only start a capture or a reset; update() then compares the bindings' revision and
 * captured action with the last ones shown. A new revision is saved and redrawn, while a change of
 * the captured action alone is just redrawn.
 */
#include "game/menus/panel_keys.h"

#include <string>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/store/key_value_store.h"
#include "engine/ui/text.h"
#include "game/core/save_load_manager.h"

using engine::KeyBindings;

void PanelKeys::on_create() {
  m_time_move = 0.5f;
  m_start_position = {0, -2000, 0};
  m_hide_position = {0, 2000, 0};
  find_panel_parts(true);
  set_dimming(0.8f, TweenClock::kGame);
  for (std::size_t i = 0; i < KeyBindings::kCount; ++i) {
    const std::string row = "Panel/Key_" + std::string(KeyBindings::actions()[i].id);
    // The index is captured by value, so each row keeps its own action after the loop has ended.
    bind(row, [this, i] { KeyBindings::of(runtime()).capture(i); });
    key_texts_[i] = ui_parts::find<engine::Text>(object(), row + "/Box/KeyName", type_name());
  }
  m_button_reset = bind("Panel/ButtonReset", [this] { KeyBindings::of(runtime()).reset_defaults(); });
  m_button_back = bind_once("Panel/ButtonBack", [this] { HidePanel(); });
  KeyBindings& bindings = KeyBindings::of(runtime());
  shown_revision_ = bindings.revision();  // what is shown now is what was loaded: nothing to store
  show_keys();
}

void PanelKeys::update() {
  KeyBindings& bindings = KeyBindings::of(runtime());
  if (bindings.revision() != shown_revision_) {
    // Remembered before saving, so one change is stored once and not on every update.
    shown_revision_ = bindings.revision();
    bindings.save(engine::global_store());
    SaveLoadManager::save_all();
    show_keys();
  } else if (bindings.capturing_action() != shown_capture_) {
    show_keys();
  }
}

void PanelKeys::show_keys() {
  KeyBindings& bindings = KeyBindings::of(runtime());
  // Noted on every redraw, so a capture that ends together with a new revision needs no second
  // redraw. A value matching no row index leaves all rows showing their key names.
  shown_capture_ = bindings.capturing_action();
  for (std::size_t i = 0; i < KeyBindings::kCount; ++i)
    ui_parts::set_text(key_texts_[i], int(i) == shown_capture_ ? kWaiting : KeyBindings::key_name(bindings.key(i)));
}

void PanelKeys::HidePanel() {
  // A wait left running could still take a key press after the panel is gone.
  KeyBindings::of(runtime()).cancel_capture();
  MenuPanel::HidePanel();
}

bool PanelKeys::CancelCapture() {
  KeyBindings& bindings = KeyBindings::of(runtime());
  if (!bindings.capturing()) return false;
  bindings.cancel_capture();
  return true;
}
