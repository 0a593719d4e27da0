#pragma once
// The game-over screen "game_over": counts up the level's score and money beside the totals,
// then back to the menu or into the same level again.
#include "engine/assets/component_registry.h"
#include "engine/core/component.h"
#include "engine/core/weak.h"

namespace engine {
class Text;
}
class FadeImage;

class GameOver : public engine::Component {
  TREADFIRE_COMPONENT(GameOver)
 public:
  engine::Weak<engine::Text> m_text_score;        // "Panel/TextScore"
  engine::Weak<engine::Text> m_text_total_score;  // "Panel/TextTotalScore"
  engine::Weak<engine::Text> m_text_gold;         // "Panel/TextGold"
  engine::Weak<engine::Text> m_text_total_gold;   // "Panel/TextTotalGold"

  static void methods(engine::Methods<GameOver>& m);

  void show_score();  // the count-up
  void go_to_menu();
  void replay();

  void on_start() override;
  void update() override;

 private:
  engine::Routine count_up();
  void leave(std::string scene);
  engine::Weak<FadeImage> fade_;
  bool leaving_ = false;
};
