/*
 * Runs one icon from appearing to fading. The row calls show to name the slot and set the picture,
 * then start_hide_icon to begin the countdown, which steps the overlay and the label and ends in
 * fade_out. The end of the countdown does not clear the name: the slot stays taken until
 * clear_all.
 */
#include "game/hud/effect_icons_slot.h"

#include <cmath>
#include <cstdio>

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/damage/part_lookup.h"

std::string effect_time_label(float seconds_left) {
  // Rounds up, so 4.2 shows 5, while the small tolerance keeps float error from turning 3.0004
  // into 4. 65 gives "1:05".
  int s = static_cast<int>(std::ceil(seconds_left - 1e-3f));
  if (s < 0) s = 0;
  char buf[16];
  if (s >= 60)
    std::snprintf(buf, sizeof buf, "%d:%02d", s / 60, s % 60);
  else
    std::snprintf(buf, sizeof buf, "%d", s);
  return buf;
}

void ConcreteEffectIcon::on_enable() { find_parts(); }

void ConcreteEffectIcon::find_parts() {
  // show and start_hide_icon call this too, so a slot used before its first enable has its parts.
  // Running once also keeps a later enable from hiding a bar in use.
  if (parts_found_) return;
  parts_found_ = true;
  m_image = weak_of(object().get_component<engine::Image>());
  m_green_image = weak_of(find_on_child<engine::Image>(object(), "Green"));
  m_time_text = weak_of(find_on_child<engine::Text>(object(), "Time"));
  reset_bar();
}

void ConcreteEffectIcon::reset_bar() {
  if (auto* green = m_green_image.get()) {
    // Templates cannot name an image's kind (its key is taken by the component's), so the
    // overlay is made a bar that empties from the top here.
    green->fill_type = engine::ImageType::FILLED;
    green->fill_method = engine::FillMethod::VERTICAL;
    green->fill_origin = engine::FillOrigin::LEFT_OR_BOTTOM;
    green->set_enabled(false);
  }
  if (auto* text = m_time_text.get()) text->set_text("");
}

void ConcreteEffectIcon::show(std::string name, std::string sprite) {
  find_parts();
  m_name_effect = std::move(name);
  if (auto* image = m_image.get()) image->set_sprite(std::move(sprite));
}

void ConcreteEffectIcon::start_hide_icon(float time) {
  find_parts();
  m_max_time_hide = time;
  // Stops a running countdown or fade first; two countdowns would both advance m_curr_time, and an
  // old fade would dim the new icon.
  stop_all_routines();
  start_routine(countdown());
}

void ConcreteEffectIcon::clear_all() {
  m_name_effect.clear();
  // Makes the countdown's loop condition fail at its next check, so the icon goes on to fade while
  // the bar and label vanish at once.
  m_curr_time = m_max_time_hide;
  reset_bar();
}

engine::Routine ConcreteEffectIcon::countdown() {
  m_curr_time = 0;
  set_alpha(1);
  if (auto* green = m_green_image.get()) {
    green->set_enabled(true);
    green->set_fill_amount(1);
  }
  show_time_left();
  // The tolerance keeps float steps of 0.2 from adding a step past the effect's end.
  while (m_curr_time < m_max_time_hide - 1e-4f) {
    // The time advances before the wait, so the bar shows where the step ends: over 1 second it
    // goes 0.8, 0.6, 0.4, 0.2, 0. With a time of zero the loop, and so the division, never runs.
    m_curr_time += TIME_ITER;
    if (auto* green = m_green_image.get()) green->set_fill_amount(1 - m_curr_time / m_max_time_hide);
    show_time_left();
    co_await engine::wait_seconds(TIME_ITER);
  }
  if (auto* text = m_time_text.get()) text->set_text("");
  co_await fade_out();
}

engine::Routine ConcreteEffectIcon::fade_out() {
  for (float t = 0;; t += TIME_ITER) {
    // Alpha goes 1, 0.8, 0.6, 0.4, 0.2 and then exactly 0, after five waits; the tolerance absorbs
    // float error in t.
    if (t >= 1 - 1e-4f) {
      set_alpha(0);
      co_return;
    }
    set_alpha(1 - t);
    co_await engine::wait_seconds(TIME_ITER);
  }
}

void ConcreteEffectIcon::show_time_left() {
  if (auto* text = m_time_text.get(); text && !is_free())
    text->set_text(effect_time_label(m_max_time_hide - m_curr_time));
}

void ConcreteEffectIcon::set_alpha(float a) {
  if (auto* image = m_image.get()) image->set_alpha(a);
  if (auto* text = m_time_text.get()) text->set_alpha(a);
}

float ConcreteEffectIcon::alpha() const {
  auto* image = m_image.get();
  return image ? image->color.a : 0.0f;
}

float ConcreteEffectIcon::green_fill() const {
  auto* green = m_green_image.get();
  return green ? green->get_fill_amount() : 0.0f;
}

bool ConcreteEffectIcon::green_shown() const {
  auto* green = m_green_image.get();
  return green && green->enabled();
}
