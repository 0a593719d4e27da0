#pragma once
// The game-over panel of a level: a continue for money (greyed out when the balance is short),
// a free continue and the exit. Game time keeps running behind it.
#include "engine/assets/fields.h"
#include "engine/core/math.h"
#include "engine/core/weak.h"
#include "engine/events/callback_list.h"
#include "game/panels/abstract_panel.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class PanelGameOver : public AbstractPanel {
  TREADFIRE_COMPONENT(PanelGameOver)
 public:
  engine::CallbackList<> OnClickExit;
  engine::CallbackList<> OnClickMove;
  engine::CallbackList<> OnClickMoney;

  engine::Weak<engine::Button> m_button_exit;   // "Panel/ButtonExit"
  engine::Weak<engine::Button> m_button_move;   // "Panel/ButtonMove": free continue
  engine::Weak<engine::Button> m_button_money;  // "Panel/ButtonMoney"
  engine::Weak<engine::Text> m_text_money;      // "Panel/ButtonMoney/Text": the price
  engine::Weak<engine::Image> m_imge_fade;      // "Fade"
  engine::Weak<engine::Object> m_panel;         // "Panel"
  engine::Vec3 m_start_position{2000, 0, 0};
  engine::Vec3 m_hide_position{-2000, 0, 0};

  static void fields(engine::Fields<PanelGameOver>& f) {
    f.add("m_time_move", &PanelGameOver::m_time_move)
        .add("m_start_position", &PanelGameOver::m_start_position)
        .add("m_hide_position", &PanelGameOver::m_hide_position);
  }

  void ShowPanel(int money, int money_for_life);
  bool isActivePanel() override;
  void ShowPanel() override;
  void HidePanel() override;

  void on_create() override;

 private:
  void button(engine::CallbackList<>& raise);
};
