/*
 * Steps a fraction from 0 to 1 over time as a routine, and builds panel slides and overlay fades
 * on top of it. Those two supply the lambdas, while the clock, the stepping and the finish are in
 * panel_tween. Weak handles let a tween outlive its target.
 */
#include "game/panels/panel_tween.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/ui/image.h"

engine::Routine panel_tween(engine::Time& time, float seconds, TweenClock clock, std::function<void(float)> apply,
                            std::function<void()> done) {
  const double total = seconds > 0 ? seconds : 0;
  double elapsed = 0;
  // With seconds 1 and frames of 0.4 s, apply gets 0.4, 0.8 and 1 (1.2 clamped), and done runs a
  // frame after that last value. On the game clock at time scale 0 the loop just waits.
  while (elapsed < total) {
    elapsed += clock == TweenClock::kReal ? time.unscaled_delta_time() : time.delta_time();
    if (apply) apply(float(std::clamp(elapsed / total, 0.0, 1.0)));
    co_await engine::next_frame();
  }
  // A zero or negative duration never enters the loop, so the end state is applied here.
  if (total <= 0 && apply) apply(1.0f);
  if (done) done();
}

engine::Routine slide_panel(engine::Time& time, engine::Weak<engine::Object> panel, engine::Vec3 from, engine::Vec3 to, float seconds,
                            std::function<void()> done) {
  return panel_tween(
      time, seconds, TweenClock::kReal,
      [panel, from, to](float t) {
        if (engine::Object* p = panel.get()) p->set_local_position(from + (to - from) * t);
      },
      std::move(done));
}

engine::Routine fade_overlay(engine::Time& time, engine::Weak<engine::Image> overlay, bool show) {
  if (engine::Image* image = overlay.get()) {
    image->object().set_active(true);
    image->set_enabled(true);
  }
  const float from = show ? 0.0f : kOverlayAlpha, to = show ? kOverlayAlpha : 0.0f;
  return panel_tween(
      time, kOverlaySeconds, TweenClock::kReal,
      [overlay, from, to](float t) {
        if (engine::Image* image = overlay.get()) image->set_alpha(from + (to - from) * t);
      },
      [overlay, show] {
        if (engine::Image* image = overlay.get(); image && !show) image->object().set_active(false);
      });
}
