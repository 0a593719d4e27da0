#pragma once
// On the root of the on-screen controls: shows them while touch is the input in use and
// fades them out otherwise (after hide_after seconds without a touch, or as soon as keys,
// the mouse or a pad are used), so that a desktop player sees the battlefield, not sticks.
// Hidden controls let pointers through, so a mouse click fires and aims instead. Phones
// (VirtualInput::touch_first) keep them up until another device is used. Needs a
// CanvasGroup on the same object; it drives that group's alpha and blocks_raycasts.
#include "engine/assets/fields.h"
#include "engine/core/component.h"

namespace engine {

class VirtualInput;

// Whether touch controls belong on screen now (real seconds on the clock the platform noted
// devices with).
bool touch_controls_wanted(const VirtualInput& input, double now_seconds, float hide_after);

class TouchOverlay : public Component {
  TREADFIRE_COMPONENT(TouchOverlay)
 public:
  float hide_after = 4;    // seconds without a touch
  float fade_time = 0.3f;  // seconds to fade in or out

  static void fields(Fields<TouchOverlay>& f) {
    f.add("hide_after", &TouchOverlay::hide_after).add("fade_time", &TouchOverlay::fade_time);
  }

  void on_start() override;
  void update() override;
  bool shown() const { return shown_; }

 private:
  bool shown_ = true;
  float visibility_ = 1;
};

}  // namespace engine
