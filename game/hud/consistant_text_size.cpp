/*
 * Lets the listed texts pick their best-fit sizes, then caps them all at the smallest.
 */
#include "game/hud/consistant_text_size.h"

#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "game/damage/part_lookup.h"

void ConsistantTextSize::on_start() {
  texts_.clear();
  for (const std::string& path : m_TextList)
    if (auto* t = find_on_child<engine::Text>(object(), path)) texts_.push_back(weak_of(t));
  if (!texts_.empty()) start_routine(fit());
}

engine::Routine ConsistantTextSize::fit() {
  // The high cap keeps an earlier limit from deciding the size.
  for (auto& w : texts_)
    if (engine::Text* t = w.get()) t->max_size = 1000;
  // The sizes are read a frame later, under the new cap.
  co_await engine::next_frame();
  bool first = true;
  for (auto& w : texts_) {
    engine::Text* t = w.get();
    if (!t) continue;
    const int chosen = t->resolved_font_size();
    // The first text replaces the old m_Size, whatever it was.
    if (first || chosen < m_Size) m_Size = chosen;
    first = false;
  }
  for (auto& w : texts_)
    if (engine::Text* t = w.get()) t->max_size = m_Size;
}
