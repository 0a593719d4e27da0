#pragma once
// The money counter of a level: the whole balance on screen, the level's gain in the level
// counters, the balance stored (and saved) when the level ends.
#include "engine/core/component.h"
#include "engine/core/weak.h"

namespace engine {
class Runtime;
class Text;
}  // namespace engine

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

// The level's purse: the counter's balance, or the store's in a level without a counter.
int level_purse(const ManagerMoney* counter);
// Takes `amount` from the level's purse: the counter hears it ("pl1_mon") and the store holds
// the new balance.
void charge_level_purse(engine::Runtime& runtime, ManagerMoney* counter, int amount);
