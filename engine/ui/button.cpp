/*
 * Clicks a button from code, sound first, if it is interactable and active.
 */
#include "engine/ui/button.h"

namespace engine {

void Button::click() {
  if (!is_interactable() || !is_active_and_enabled()) return;
  play_click_sound();
  on_click.invoke();
}

}  // namespace engine
