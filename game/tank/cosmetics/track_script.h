#pragma once
// Scrolls the texture of the tank's two track strips with its motion: both the same way when
// driving, against each other when turning on the spot. Looks only.
#include "engine/assets/fields.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/weak.h"

namespace engine {
class Rigidbody;
class SpriteRenderer;
}  // namespace engine

class TrackScript : public engine::Component {
  TREADFIRE_COMPONENT(TrackScript)
 public:
  static constexpr float kMinSpeed = 0.01f;
  // Headings further apart than this from the motion count as reversing.
  static constexpr float kForwardCone = 120;

  engine::Weak<engine::Rigidbody> m_rb2d;
  engine::Weak<engine::Object> m_root_transform;
  engine::Weak<engine::SpriteRenderer> m_left_track;
  engine::Weak<engine::SpriteRenderer> m_right_track;
  float m_offset_left = 0;
  float m_offset_right = 0;
  float scrollSpeed = 0.5f;  // kept for the templates; the motion alone sets the scroll

  void on_create() override;
  void on_enable() override;
  void fixed_update() override;

  static void fields(engine::Fields<TrackScript>& f) { f.add("scrollSpeed", &TrackScript::scrollSpeed); }

  // True when a body whose heading is `heading_degrees` (counter-clockwise from up) moving with
  // `velocity` is driving forwards.
  static bool moving_forward(float heading_degrees, engine::Vec2 velocity);

 private:
  // The hull is turned by setting its rotation, so the turn rate comes from the heading change
  // between physics steps, not from the body's angular velocity.
  float last_heading_ = 0;
  bool has_last_heading_ = false;
  // moving_forward for this tank's heading, mostly without an arc tangent.
  bool drives_forward(const engine::Object& root, float heading, engine::Vec2 velocity, float speed);
};
