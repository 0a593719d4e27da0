/*
 * Holds a virtual button down while at least one finger is listed: an accepted press, a release or
 * a disable edits the list, and write then sends the state that follows from it.
 */
#include "engine/ui/touch_button.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/input/virtual_input.h"

namespace engine {

void TouchButton::write() { runtime().input().set_button(button, !fingers_.empty(), input_source::kTouch); }

bool TouchButton::pointer_down(const PointerContact& contact) {
  if (!Selectable::pointer_down(contact)) return false;
  fingers_.push_back(contact.id);
  write();
  return true;
}

void TouchButton::pointer_up(const PointerContact& contact, bool over_self) {
  Selectable::pointer_up(contact, over_self);
  std::erase(fingers_, contact.id);
  write();
}

void TouchButton::on_disable() {
  Selectable::on_disable();
  if (fingers_.empty()) return;
  fingers_.clear();
  write();
}

}  // namespace engine
