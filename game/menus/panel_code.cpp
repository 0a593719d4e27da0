/*
 * Passes a typed code to apply_code when the player presses OK or submits the field. A match plays
 * a sound, and the PREVIEW effect also loads a scene.
 */
#include "game/menus/panel_code.h"

#include "engine/core/runtime.h"
#include "engine/ui/input_field.h"
#include "game/menus/secret_codes.h"
#include "game/sound/sound_manager.h"

void PanelCode::on_create() {
  m_time_move = 0.5f;
  m_start_position = {0, -2000, 0};
  m_hide_position = {0, 2000, 0};
  find_panel_parts(true);
  set_dimming(0.8f, TweenClock::kGame);
  m_input_field = ui_parts::find<engine::InputField>(object(), "Panel/InputFieldCode", type_name());
  m_button_back = bind_once("Panel/ButtonBack", [this] { HidePanel(); });
  m_button_ok = bind("Panel/ButtonOK", [this] { CheckCode(); });
  if (m_input_field) m_input_field->on_submit.add([this](const std::string&) { CheckCode(); });
}

void PanelCode::ShowPanel() {
  // Cleared before showing, so the code typed last time does not reappear.
  if (m_input_field) m_input_field->set_text("");
  MenuPanel::ShowPanel();
}

void PanelCode::CheckCode() {
  if (!m_input_field) return;
  menus::CodeResult result = menus::apply_code(m_input_field->text);
  // A wrong code changes nothing here: no sound, and the text stays for correction.
  if (!result.matched) return;
  SoundManager::instance(runtime()).PlaySound("gong", 1);
  if (result.effect == menus::CodeEffect::PREVIEW) runtime().load_scene("preview");
}
