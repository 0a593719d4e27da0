/*
 * Fades a group of touch controls in and out by the input device used last: update asks
 * touch_controls_wanted, moves visibility_ towards the answer and writes it to the CanvasGroup,
 * while on_start first sets it to its end value so that nothing fades at the start.
 */
#include "engine/ui/touch_overlay.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/input/virtual_input.h"
#include "engine/ui/canvas_group.h"

namespace engine {

bool touch_controls_wanted(const VirtualInput& input, double now_seconds, float hide_after) {
  const int device = input.last_device();
  if (device == VirtualInput::kNoDevice) return true;
  if (device != input_source::kTouch) return false;
  return input.touch_first() || now_seconds - input.last_touch_seconds() < double(hide_after);
}

void TouchOverlay::on_start() {
  if (!object().get_component<CanvasGroup>())
    log_once("touch-overlay-group", "TouchOverlay on '" + object().name() + "' has no CanvasGroup to fade");
  shown_ = touch_controls_wanted(runtime().input(), runtime().time().unscaled_time(), hide_after);
  visibility_ = shown_ ? 1.0f : 0.0f;
  update();
}

void TouchOverlay::update() {
  shown_ = touch_controls_wanted(runtime().input(), runtime().time().unscaled_time(), hide_after);
  // The share of a full fade in this frame: at 60 frames a second and fade_time 0.3 about 0.056,
  // so 18 frames in all. A fade_time of zero or less switches at once.
  const float step = fade_time > 0 ? float(runtime().time().unscaled_delta_time()) / fade_time : 1.0f;
  visibility_ = shown_ ? std::min(1.0f, visibility_ + step) : std::max(0.0f, visibility_ - step);
  if (auto* group = object().get_component<CanvasGroup>()) {
    group->alpha = visibility_;
    // Hidden controls let the pointer through at once: a click then aims and fires.
    group->blocks_raycasts = shown_;
  }
}

}  // namespace engine
