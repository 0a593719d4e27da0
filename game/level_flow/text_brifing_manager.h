#pragma once
// The level's briefing overlay: freezes the game behind a darkened screen, slides in the
// mission number and text with two one-time boosts and a start button, and slides away and
// unfreezes on start. It also shows the short sliding banner ("MISSION COMPLETE").
#include <functional>
#include <string>

#include "engine/assets/fields.h"
#include "engine/core/math.h"
#include "engine/core/weak.h"
#include "game/panels/abstract_panel.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class TextBrifingManager : public AbstractPanel {
  TREADFIRE_COMPONENT(TextBrifingManager)
 public:
  static constexpr float kPanelSlideSeconds = 0.5f;

  Callback m_callback;                          // runs when a banner has been held
  engine::Weak<engine::Text> m_text_brifing;    // "TextBrifing": the banner
  engine::Vec3 m_start_position{0, -2000, 0};
  engine::Vec3 m_hide_position{0, 2000, 0};
  float m_time_stop = 3;                        // banner hold, game time
  engine::Weak<engine::Image> m_img_fade;       // "Fade"
  engine::Weak<engine::Object> m_panel;         // "Panel"
  engine::Weak<engine::Text> m_panel_text_mission;   // "Panel/TextHeader"
  engine::Weak<engine::Text> m_panel_text_brifing;   // "Panel/TextBriefing"
  engine::Weak<engine::Button> m_button_money;       // "Panel/ButtonDoubleMoney"
  engine::Weak<engine::Button> m_button_damage;      // "Panel/ButtonDAMAGE"
  engine::Weak<engine::Button> m_button_start;       // "Panel/ButtonStart"

  static void fields(engine::Fields<TextBrifingManager>& f) {
    f.add("m_time_move", &TextBrifingManager::m_time_move)
        .add("m_time_stop", &TextBrifingManager::m_time_stop)
        .add("m_start_position", &TextBrifingManager::m_start_position)
        .add("m_hide_position", &TextBrifingManager::m_hide_position);
  }

  void ShowPanel(const std::string& text, int mission, Callback callback);
  void ShowPanel() override;
  void HidePanel() override;
  bool isActivePanel() override;
  void Show(const std::string& text, Callback callback);
  void CheckRewardButton();

  void on_create() override;

 private:
  void boost(engine::Weak<engine::Button>& button, int which);
  engine::Routine banner(std::string text);
  engine::RoutineId panel_slide_{}, panel_fade_{}, banner_{};
};
