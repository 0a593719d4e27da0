#pragma once
// Turning a boss's turret: step routines that turn a transform towards the player, a fixed
// heading or the hull's forward, at a speed in degrees per second, calling back once aimed.
// Headings are world angles counter-clockwise from +x; the turret fires along its local up.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/weak.h"

using BossCallback = std::function<void()>;

namespace boss_turret {
constexpr float kAimedDegrees = 0.5f;

// The world rotation that aims the turret's up axis at heading h.
inline float rotation_for_heading(float h) { return h - 90; }
// Tracks `target` forever (callback empty), or until aimed (then calls back and ends).
engine::Routine rotate_to_player(engine::Component& owner, engine::Weak<engine::Object> turret,
                                 const engine::Weak<engine::Object>* target, float speed_rot, BossCallback callback);
engine::Routine rotate_to_angle(engine::Component& owner, engine::Weak<engine::Object> turret, float speed_rot,
                                float angle, BossCallback callback);
engine::Routine rotate_to_forward(engine::Component& owner, engine::Weak<engine::Object> turret, float speed_rot,
                                  BossCallback callback);
// The first collider of layer "Player" within `radius` of the owner, every 0.3 s until found.
engine::Routine find_player(engine::Component& owner, engine::Weak<engine::Object>* target, float radius);
}  // namespace boss_turret
