#include "game/panels/text_transfer.h"

#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "game/core/interface_language.h"
#include "game/damage/part_lookup.h"

void TextTransfer::on_start() {
  m_text = weak_of(object().get_component<engine::Text>());
  if (!interface_language::is_russian() || m_ru_string.empty()) return;
  if (engine::Text* t = m_text.get()) t->set_text(m_ru_string);
}
