#pragma once
// A push button: a click (press, then release over it) calls its callbacks in the order
// they were added, from a snapshot. Enter clicks the focused button, or the frontmost
// default button.
#include "engine/events/callback_list.h"
#include "engine/ui/selectable.h"

namespace engine {

class Button : public Selectable {
  TREADFIRE_COMPONENT(Button)
 public:
  bool is_default = false;  // Enter clicks it when no other widget has focus
  CallbackList<> on_click;

  static void fields(Fields<Button>& f) { f.inherit<Selectable>().add("is_default", &Button::is_default); }

  // Clicks it as a pointer would (sound hook, then the callbacks); nothing when it is not
  // interactable or not active.
  void click();
  void submit() override { click(); }

 protected:
  void clicked() override { on_click.invoke(); }
};

}  // namespace engine
