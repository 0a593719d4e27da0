#pragma once
// The one tween behind every panel slide, overlay fade and screen fade: each frame the
// elapsed time grows by the frame time (real or game), apply(t) gets the fraction clamped to
// 0..1, and on the first frame that starts with the time used up `done` runs.
#include <functional>

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/core/weak.h"

namespace engine {
class Image;
class Object;
class Time;
}  // namespace engine

enum class TweenClock { kReal, kGame };

engine::Routine panel_tween(engine::Time& time, float seconds, TweenClock clock, std::function<void(float)> apply,
                            std::function<void()> done);

// Moves the panel's local position from `from` to `to` over `seconds` of real time.
engine::Routine slide_panel(engine::Time& time, engine::Weak<engine::Object> panel, engine::Vec3 from, engine::Vec3 to, float seconds,
                            std::function<void()> done);

// The darkening behind a panel: shown, its opacity goes 0 -> 0.9 over 0.5 s of real time;
// hidden, 0.9 -> 0 and then the overlay object is switched off.
inline constexpr float kOverlayAlpha = 0.9f;
inline constexpr float kOverlaySeconds = 0.5f;
engine::Routine fade_overlay(engine::Time& time, engine::Weak<engine::Image> overlay, bool show);
