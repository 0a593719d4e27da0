#pragma once
// The animator-driven way of running a level's end: "DestroyPlayer" plays "ShowContinue",
// "NextLevel" plays "NextLevel", and the scene's buttons and animation events call the
// operations below. The continue's price rises by half its first price each time.
#include "engine/assets/component_registry.h"
#include "engine/core/component.h"
#include "engine/core/weak.h"

namespace engine {
class Animator;
class Button;
class Text;
}  // namespace engine
class ManagerMoney;

class GlobalSettingsFunction : public engine::Component {
  TREADFIRE_COMPONENT(GlobalSettingsFunction)
 public:
  engine::Weak<engine::Animator> m_animator;
  engine::Weak<ManagerMoney> m_manager_money;
  engine::Weak<engine::Button> m_button_buy_life_for_money;  // "ButtonBuyLife"; its child text shows the price
  int m_money_for_life_player = 1000;
  int m_money_progress = 0;

  static void fields(engine::Fields<GlobalSettingsFunction>& f) {
    f.add("m_money_for_life_player", &GlobalSettingsFunction::m_money_for_life_player);
  }
  static void methods(engine::Methods<GlobalSettingsFunction>& m) {
    m.add("go_to_main_menu", &GlobalSettingsFunction::go_to_main_menu)
        .add("reload_level", &GlobalSettingsFunction::reload_level)
        .add("go_to_next_level", &GlobalSettingsFunction::go_to_next_level)
        .add("tune_game_over_panel", &GlobalSettingsFunction::tune_game_over_panel)
        .add("buy_life_for_money", &GlobalSettingsFunction::buy_life_for_money);
  }

  void go_to_main_menu();
  void reload_level();
  void go_to_next_level();
  void tune_game_over_panel();
  void buy_life_for_money();
  void ShowContinue();
  void NextLevel();

  void on_create() override;
  void on_enable() override;
  void on_disable() override;

 private:
  int balance() const;
  engine::Weak<engine::Text> price_text_;
};
