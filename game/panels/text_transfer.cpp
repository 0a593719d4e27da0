/*
 * Swaps the label's text for m_ru_string when the text table is "ru"; with an empty string the
 * label keeps its text.
 */
#include "game/panels/text_transfer.h"

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/ui/text.h"
#include "engine/ui/text_table.h"
#include "game/damage/part_lookup.h"

void TextTransfer::on_start() {
  m_text = weak_of(object().get_component<engine::Text>());
  if (!engine::TextTable::of(runtime()).is("ru") || m_ru_string.empty()) return;
  if (engine::Text* t = m_text.get()) t->set_text(m_ru_string);
}
