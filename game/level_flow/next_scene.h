#pragma once
// The level result screen "next_level": tallies the level's kills and money into the store
// (k kills bring k x 10 coins) and goes on through the shop to the next level, back to the
// menu, or replays. After the last level "next" leads to the congratulations.
#include "engine/assets/fields.h"
#include "engine/core/math.h"
#include "engine/core/weak.h"
#include "game/panels/abstract_panel.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class FadeImage;

class NextScene : public AbstractPanel {
  TREADFIRE_COMPONENT(NextScene)
 public:
  static constexpr int kCoinsPerKill = 10;

  engine::Weak<engine::Text> m_text_score;        // "PanelNextLevel/TextScore"
  engine::Weak<engine::Text> m_text_total_score;  // "PanelNextLevel/TextTotalScore"
  engine::Weak<engine::Text> m_text_gold;         // "PanelNextLevel/TextGold"
  engine::Weak<engine::Text> m_text_total_gold;   // "PanelNextLevel/TextTotalGold"
  engine::Weak<engine::Button> m_button_exit;
  engine::Weak<engine::Button> m_button_replay;
  engine::Weak<engine::Button> m_button_next;
  engine::Weak<FadeImage> m_fade_image;           // "ImageFade"
  engine::Weak<engine::Object> m_panel;           // "PanelNextLevel"
  engine::Vec3 m_hide_position{0, -2000, 0};
  engine::Vec3 m_start_position{0, -2000, 0};
  bool m_stop_escape = false;

  bool isActivePanel() override;
  void ShowPanel() override;
  void HidePanel() override;

  void on_start() override;
  void update() override;

  // The scene "next" leads to after level `level`.
  static std::string next_scene_after(engine::Runtime& runtime, int level);

 private:
  engine::Routine tally();
  void leave(const std::string& scene);
  void exit();
  void next();
  void replay();
};
