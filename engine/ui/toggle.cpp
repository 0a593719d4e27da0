/*
 * Keeps a switch's value and its two graphics in step, and calls on_value_changed only when
 * set_is_on changes the value.
 */
#include "engine/ui/toggle.h"

#include "engine/core/object.h"

namespace engine {

void Toggle::set_is_on(bool value) {
  if (value == is_on) return;
  is_on = value;
  show_graphics();
  // Comes last, so a callback that reads or flips the toggle finds it settled.
  on_value_changed.invoke(value);
}

void Toggle::set_is_on_without_notify(bool value) {
  is_on = value;
  show_graphics();
}

void Toggle::submit() {
  if (!is_interactable() || !is_active_and_enabled()) return;
  play_click_sound();
  set_is_on(!is_on);
}

void Toggle::show_graphics() {
  if (Object* on = check_graphic.get()) on->set_active(is_on);
  if (Object* off = off_graphic.get()) off->set_active(!is_on);
}

}  // namespace engine
