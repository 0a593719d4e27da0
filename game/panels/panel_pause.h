#pragma once
// The pause panel: stops game time while it shows, slides in over a darkening overlay, and
// offers resume, replay, exit and (one player) the radar switch. It restarts time when its
// hide slide has finished.
#include "engine/assets/fields.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/weak.h"
#include "engine/events/callback_list.h"

namespace engine {
class Button;
class Image;
class Object;
class Text;
class Toggle;
}  // namespace engine

class PanelPause : public engine::Component {
  TREADFIRE_COMPONENT(PanelPause)
 public:
  engine::CallbackList<> OnClickBack;
  engine::CallbackList<> OnClickReplay;

  engine::Weak<engine::Button> m_button_back;    // "Panel/ButtonExit"
  engine::Weak<engine::Button> m_button_replay;  // "Panel/ButtonReplay"
  engine::Weak<engine::Button> m_button_play;    // "Panel/ButtonPlay"
  engine::Weak<engine::Toggle> m_button_radar;   // "Panel/ButtonRadar", one player only
  engine::Weak<engine::Text> m_text_level;       // "Panel/TextLevel"
  engine::Weak<engine::Image> m_imge_fade;       // "Fade"
  engine::Weak<engine::Object> m_panel;          // "Panel"
  engine::Vec3 m_start_position{2000, 0, 0};
  engine::Vec3 m_hide_position{-2000, 0, 0};
  float m_time_move = 1;

  static void fields(engine::Fields<PanelPause>& f) {
    f.add("m_start_position", &PanelPause::m_start_position)
        .add("m_hide_position", &PanelPause::m_hide_position)
        .add("m_time_move", &PanelPause::m_time_move);
  }

  void SetLevelText(int level);
  bool isActivePanel() const;
  // Showing and not yet on its way out.
  bool is_open() const { return isActivePanel() && armed_; }
  void ShowPanel();
  void HidePanel();

  void on_create() override;

 private:
  void button(engine::CallbackList<>* raise);
  void radar_changed(bool on);
  bool armed_ = false;
};
