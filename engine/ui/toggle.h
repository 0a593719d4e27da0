#pragma once
// An on/off switch: a click flips it. The check graphic is shown while on, the optional
// off graphic while off. on_value_changed gets the new value, from a snapshot.
#include "engine/assets/object_ref.h"
#include "engine/events/callback_list.h"
#include "engine/ui/selectable.h"

namespace engine {

class Toggle : public Selectable {
  TREADFIRE_COMPONENT(Toggle)
 public:
  bool is_on = true;
  ObjectRef check_graphic;  // shown while on (often "Background/Checkmark")
  ObjectRef off_graphic;    // shown while off, when set
  CallbackList<bool> on_value_changed;

  static void fields(Fields<Toggle>& f) {
    f.inherit<Selectable>()
        .add("is_on", &Toggle::is_on)
        .add("check_graphic", &Toggle::check_graphic)
        .add("off_graphic", &Toggle::off_graphic);
  }

  bool get_is_on() const { return is_on; }
  // Calls on_value_changed when the value changes.
  void set_is_on(bool value);
  // Scene set-up: no callbacks.
  void set_is_on_without_notify(bool value);
  void submit() override;

  void on_start() override { show_graphics(); }

 protected:
  void clicked() override { set_is_on(!is_on); }

 private:
  void show_graphics();
};

}  // namespace engine
