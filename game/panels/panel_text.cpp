/*
 * Writes five stat strings to text widgets that are looked up by child name on creation, so the
 * setters have an effect only after on_create().
 */
#include "game/panels/panel_text.h"

#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "game/damage/part_lookup.h"

namespace {
// The setters all come through here, so a stat whose widget is missing or already destroyed is
// skipped and the others still work.
void set(const engine::Weak<engine::Text>& t, const std::string& text) {
  if (engine::Text* p = t.get()) p->set_text(text);
}
}  // namespace

void PanelText::on_create() {
  m_text_hp = weak_of(find_on_child<engine::Text>(object(), "TextHP"));
  m_text_arm = weak_of(find_on_child<engine::Text>(object(), "TextArm"));
  m_text_speed = weak_of(find_on_child<engine::Text>(object(), "TextSpeed"));
  m_text_power = weak_of(find_on_child<engine::Text>(object(), "TextPower"));
  m_text_reload = weak_of(find_on_child<engine::Text>(object(), "TextReload"));
}

void PanelText::SetHp(const std::string& text) { set(m_text_hp, text); }
void PanelText::SetArm(const std::string& text) { set(m_text_arm, text); }
void PanelText::SetSpeed(const std::string& text) { set(m_text_speed, text); }
void PanelText::SetPower(const std::string& text) { set(m_text_power, text); }
void PanelText::SetReload(const std::string& text) { set(m_text_reload, text); }
