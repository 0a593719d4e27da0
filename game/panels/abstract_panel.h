#pragma once
// Base of the sliding panels: the slide routine, button binding, and the rule that a panel's
// buttons act once per showing (a second tap while it slides out does nothing).
#include <functional>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class Button;
class Object;
}  // namespace engine

class AbstractPanel : public engine::Component {
 public:
  using Callback = std::function<void()>;

  float m_time_move = 1;  // one slide, seconds of real time

  virtual bool isActivePanel() { return false; }
  virtual void ShowPanel() {}
  virtual void HidePanel() {}

  // Slides `panel` from pos_start to pos_move over m_time_move of real time, then calls
  // callback. The caller starts it (start_routine).
  engine::Routine MovePanel(engine::Vec3 pos_start, engine::Vec3 pos_move, engine::Object* panel, Callback callback);

 protected:
  // Connects the button at a child path; a missing one is logged and skipped.
  engine::Button* bind_button(std::string_view path, std::function<void()> on_click);
  // Every showing arms the buttons; the first press takes them.
  void arm_buttons() { buttons_armed_ = true; }
  bool take_buttons() {
    bool armed = buttons_armed_;
    buttons_armed_ = false;
    return armed;
  }
  bool buttons_armed() const { return buttons_armed_; }

 private:
  bool buttons_armed_ = false;
};

// The button at a path below `root`, connected to on_click; null (logged once) when missing.
engine::Button* bind_child_button(engine::Object& root, std::string_view path, std::function<void()> on_click,
                                  std::string_view owner);
