#pragma once
// Rolls in the amount the chest paid ("+750") on its child "TextRoll".
#include "engine/core/component.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

class ChestBonusText : public engine::Component {
  TREADFIRE_COMPONENT(ChestBonusText)
 public:
  engine::Animator* m_animator = nullptr;
  engine::Text* m_text = nullptr;

  void on_create() override;
  void on_enable() override;
  void on_disable() override;

  void ShowMoney(int money);
};
