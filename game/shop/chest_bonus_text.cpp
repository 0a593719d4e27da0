/*
 * Writes a broadcast amount on a child's text and plays its animation. The child is looked up
 * once, in on_create, while listening follows enable and disable, so an amount sent while the
 * component is disabled is missed.
 */
#include "game/shop/chest_bonus_text.h"

#include "engine/core/runtime.h"
#include "engine/events/messenger.h"
#include "engine/render/animator.h"
#include "engine/ui/text.h"
#include "game/core/game_events.h"
#include "game/panels/ui_parts.h"

void ChestBonusText::on_create() {
  if (engine::Object* roll = ui_parts::find_object(object(), "TextRoll", "ChestBonusText")) {
    m_animator = roll->get_component<engine::Animator>();
    m_text = roll->get_component<engine::Text>();
  }
}

void ChestBonusText::on_enable() { runtime().messenger().add_listener(GameEvents::ShowMoney, this, &ChestBonusText::ShowMoney); }
void ChestBonusText::on_disable() {
  runtime().messenger().remove_listener(GameEvents::ShowMoney, this, &ChestBonusText::ShowMoney);
}

void ChestBonusText::ShowMoney(int money) {
  ui_parts::set_text(m_text, "+" + std::to_string(money));
  // Both pointers stay null when the child is not found, hence the test.
  if (m_animator) m_animator->play("Show");
}
