#pragma once
// An on-screen button that holds a virtual button ("Fire1", "AShot1") while a finger is on
// it, also when the finger slides off, until it lets go. Several fingers may hold it.
#include <string>
#include <vector>

#include "engine/ui/selectable.h"

namespace engine {

class TouchButton : public Selectable {
  TREADFIRE_COMPONENT(TouchButton)
 public:
  TouchButton() { click_sound = false; }

  std::string button = "Fire1";

  static void fields(Fields<TouchButton>& f) { f.inherit<Selectable>().add("button", &TouchButton::button); }

  bool is_held() const { return !fingers_.empty(); }

  bool pointer_down(const PointerContact& contact) override;
  void pointer_up(const PointerContact& contact, bool over_self) override;
  void on_disable() override;

 private:
  void write();
  std::vector<int64_t> fingers_;
};

}  // namespace engine
