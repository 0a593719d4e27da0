/*
 * Slides a screen's panel in and out and fades an optional image behind it. The two motions are
 * independent tweens, one in slide_ and one in dim_, and starting either kind again stops the one
 * before it. The flag armed_ links the slides to the bind_once buttons: slide_in sets it,
 * slide_out clears it.
 */
#include "game/panels/menu_panel.h"

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

void MenuPanel::find_panel_parts(bool needs_fade) {
  engine::Object* panel = object().find("Panel");
  if (!panel) engine::log_once(std::string(type_name()) + "-panel", std::string(type_name()) + ": no 'Panel' below '" + object().name() + "'");
  m_panel = panel ? panel->handle() : engine::Weak<engine::Object>();
  engine::Object* fade = object().find("Fade");
  engine::Image* image = fade ? fade->get_component<engine::Image>() : nullptr;
  // needs_fade only decides whether a missing image is logged; dim() copes with none either way.
  if (!image && needs_fade)
    engine::log_once(std::string(type_name()) + "-fade", std::string(type_name()) + ": no image 'Fade' below '" + object().name() + "'");
  m_img_fade = image ? image->weak_self<engine::Image>() : engine::Weak<engine::Image>();
  if (fade) fade->set_active(false);
  if (panel) panel->set_active(false);
}

bool MenuPanel::isActivePanel() {
  engine::Object* panel = m_panel.get();
  return panel && panel->active_self();
}

void MenuPanel::ShowPanel() {
  // Must come before dim(), which does nothing while the object is inactive in the hierarchy.
  if (!object().active_in_hierarchy()) object().set_active(true);
  slide_in();
  dim(true);
}

void MenuPanel::HidePanel() {
  slide_out();
  dim(false);
}

void MenuPanel::slide_in() {
  // Armed before the panel check, so bind_once buttons work even on a screen without a panel.
  armed_ = true;
  engine::Object* panel = m_panel.get();
  if (!panel) return;
  panel->set_active(true);
  stop_routine(slide_);
  engine::Weak<engine::Object> weak = m_panel;
  engine::Vec3 from = m_start_position, to{0, 0, 0};
  float seconds = m_time_move;
  slide_ = start_routine(panel_tween(
      time(), seconds, slide_clock_,
      [weak, from, to](float t) {
        if (engine::Object* p = weak.get()) p->set_local_position(from + (to - from) * t);
      },
      nullptr));
}

// `after` runs when the slide ends, or at once when there is no panel or the object is inactive.
// If slide_in() interrupts the slide, it stops this routine and `after` never runs.
void MenuPanel::slide_out(std::function<void()> after) {
  armed_ = false;
  engine::Object* panel = m_panel.get();
  if (!panel || !object().active_in_hierarchy()) {
    if (panel) panel->set_active(false);
    if (after) after();
    return;
  }
  stop_routine(slide_);
  engine::Weak<engine::Object> weak = m_panel;
  engine::Vec3 from{0, 0, 0}, to = m_hide_position;
  slide_ = start_routine(panel_tween(
      time(), m_time_move, slide_clock_,
      [weak, from, to](float t) {
        if (engine::Object* p = weak.get()) p->set_local_position(from + (to - from) * t);
      },
      [weak, after] {
        if (engine::Object* p = weak.get()) p->set_active(false);
        if (after) after();
      }));
}

void MenuPanel::dim(bool show) {
  engine::Image* image = m_img_fade.get();
  if (!image || dim_alpha_ <= 0 || !object().active_in_hierarchy()) return;
  stop_routine(dim_);
  image->object().set_active(true);
  image->set_enabled(true);
  // With dim_alpha_ 0.8, showing passes 0.4 after 0.25 s, and hiding goes from 0.8 back to 0.
  float from = show ? 0.0f : dim_alpha_, to = show ? dim_alpha_ : 0.0f;
  engine::Weak<engine::Image> weak = m_img_fade;
  dim_ = start_routine(panel_tween(
      time(), 0.5f, dim_clock_,
      [weak, from, to](float t) {
        if (engine::Image* i = weak.get()) i->set_alpha(from + (to - from) * t);
      },
      [weak, show] {
        if (engine::Image* i = weak.get(); i && !show) i->object().set_active(false);
      }));
}

engine::Button* MenuPanel::bind(std::string_view path, std::function<void()> f) {
  engine::Button* button = ui_parts::find<engine::Button>(object(), path, type_name());
  clicks_.add(button, std::move(f));
  return button;
}

engine::Button* MenuPanel::bind_once(std::string_view path, std::function<void()> f) {
  return bind(path, [this, f = std::move(f)] {
    if (!armed_) return;
    // Cleared before f() so that an f which shows the panel again leaves it armed.
    armed_ = false;
    f();
  });
}
