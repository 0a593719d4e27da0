#pragma once
// The money counter of a level: the whole balance on screen, the level's gain in the level
// counters, the balance stored (and saved) when the level ends.
#include "engine/core/component.h"
#include "engine/core/weak.h"

namespace engine {
class Text;
}

class ManagerMoney : public engine::Component {
  TREADFIRE_COMPONENT(ManagerMoney)
 public:
  engine::Weak<engine::Text> m_text_money;
  int m_money = 0;
  int m_money_for_level = 0;

  int Money() const { return m_money; }
  void ChangeMoney(int m);  // "pl1_mon"
  void load();
  void save();

  void on_create() override;
  void on_enable() override;
  void on_disable() override;
  void on_destroy() override;

 private:
  void show();
};
