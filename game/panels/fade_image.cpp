/*
 * Drives one Image's opacity through a single routine slot, fade_, on game time. SetFade swaps in
 * the new callback, stops the previous fade and starts the next, whose last step takes the
 * callback out and runs it. The free functions chain these calls for scene changes and accept a
 * null fade.
 */
#include "game/panels/fade_image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/ui/image.h"
#include "game/damage/part_lookup.h"
#include "game/panels/panel_tween.h"

// NaN is caught first because clamp would pass it through; 1.5 becomes 1.
void FadeImage::set_AlphaFade(float value) { m_alpha_fade = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f); }

void FadeImage::on_create() {
  // fields() writes the member directly, so a loaded value gets its clamp here.
  set_AlphaFade(m_alpha_fade);
  m_image = weak_of(object().get_component<engine::Image>());
  if (engine::Image* i = image()) i->set_enabled(false);
}

engine::Image* FadeImage::image() {
  engine::Image* i = m_image.get();
  if (!i) engine::log_once("fade-image-none", "FadeImage: '" + object().name() + "' has no Image");
  return i;
}

void FadeImage::Black() {
  stop_routine(fade_);
  if (engine::Image* i = image()) {
    i->set_enabled(true);
    i->set_alpha(1);
  }
}

void FadeImage::SetFade(bool show) { SetFade(show, nullptr); }

// Replacing the callback drops a pending one unrun, so a second call before the end cancels what
// the first would have done, a scene load included. With no image the tween still runs and the
// callback still comes.
void FadeImage::SetFade(bool show, CallBack c) {
  m_callback = std::move(c);
  stop_routine(fade_);
  engine::Image* i = image();
  if (i) i->set_enabled(true);
  const float from = show ? 0.0f : m_alpha_fade, to = show ? m_alpha_fade : 0.0f;
  engine::Weak<engine::Image> weak = m_image;
  fade_ = start_routine(panel_tween(
      time(), m_time_fade, TweenClock::kGame,
      [weak, from, to](float t) {
        if (engine::Image* im = weak.get()) im->set_alpha(from + (to - from) * t);
      },
      [this, weak, show] {
        if (engine::Image* im = weak.get(); im && !show) im->set_enabled(false);
        // The callback may start another fade (and so replace m_callback): take it first.
        CallBack done = std::move(m_callback);
        m_callback = nullptr;
        if (done) done();
      }));
}

void fade_in_from_black(FadeImage* fade) {
  if (!fade) return;
  fade->Black();
  fade->SetFade(false);
}

void fade_to_black_then(FadeImage* fade, FadeImage::CallBack then) {
  if (fade) fade->SetFade(true, std::move(then));
  else if (then) then();
}

void fade_to_black_then_load(FadeImage* fade, engine::Runtime& runtime, std::string scene) {
  engine::Runtime* rt = &runtime;
  // The lambda owns its copy of the name because it can run long after this call returns; runtime
  // must outlive the fade.
  fade_to_black_then(fade, [rt, scene = std::move(scene)] { rt->load_scene(scene); });
}
