#pragma once
// Base of the menu and shop screens: a panel object "Panel" that slides in from a start
// position to the centre and out to a hide position, over an optional dimming image "Fade".
// Both start hidden. Buttons bound with bind_once act once per showing (a second tap while the
// panel slides out does nothing); bind connects a button that may be pressed again and again.
#include <functional>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/weak.h"
#include "game/panels/ui_parts.h"
#include "game/panels/abstract_panel.h"
#include "game/panels/panel_tween.h"

namespace engine {
class Image;
class Object;
}  // namespace engine

class MenuPanel : public AbstractPanel {
 public:
  engine::Vec3 m_start_position{2000, 0, 0};
  engine::Vec3 m_hide_position{-2000, 0, 0};
  engine::Weak<engine::Object> m_panel;
  engine::Weak<engine::Image> m_img_fade;

  bool isActivePanel() override;
  void ShowPanel() override;
  void HidePanel() override;

 protected:
  // Finds "Panel" and "Fade" (the latter optional) and hides both.
  void find_panel_parts(bool needs_fade);
  // The dimming's show level and clock (0: no dimming); the slide's clock.
  void set_dimming(float alpha, TweenClock clock) { dim_alpha_ = alpha, dim_clock_ = clock; }
  void set_slide_clock(TweenClock clock) { slide_clock_ = clock; }

  void slide_in();
  void slide_out(std::function<void()> after = nullptr);
  void dim(bool show);
  // Arming without a slide (screens that fade instead).
  void slide_in_armed() { armed_ = true; }
  void disarm() { armed_ = false; }

  engine::Button* bind(std::string_view path, std::function<void()> f);
  engine::Button* bind_once(std::string_view path, std::function<void()> f);
  void disconnect_buttons() { clicks_.clear(); }
  void on_destroy() override { clicks_.clear(); }

 private:
  float dim_alpha_ = 0;
  TweenClock dim_clock_ = TweenClock::kGame;
  TweenClock slide_clock_ = TweenClock::kReal;
  engine::RoutineId slide_{}, dim_{};
  bool armed_ = false;
  ui_parts::Clicks clicks_;
};
