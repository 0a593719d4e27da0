#include "game/tank/cosmetics/track_script.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "game/damage/part_lookup.h"
#include "game/tank/cosmetics/tank_body.h"

namespace {

float wrap_offset(float offset) {
  if (offset > 1) return 0;
  if (offset < 0) return 1;
  return offset;
}

float wrap_degrees(float a) {
  if (a >= 0.0f && a < 360.0f) return a;  // what fmod gives back, at a fraction of its cost
  a = std::fmod(a, 360.0f);
  return a < 0 ? a + 360.0f : a;
}

}  // namespace

void TrackScript::on_create() {
  engine::Object* tank = tank_body_owner(object());
  engine::Object* root = tank ? tank : &object();
  engine::Rigidbody* rb = tank ? tank->get_component<engine::Rigidbody>() : nullptr;
  m_rb2d = weak_of(rb);
  m_root_transform = root->handle();
  m_left_track = weak_of(find_on_child<engine::SpriteRenderer>(*root, "left"));
  m_right_track = weak_of(find_on_child<engine::SpriteRenderer>(*root, "right"));
  if (!rb || !m_left_track.get() || !m_right_track.get())
    engine::log("TrackScript on '" + root->name() + "': needs a Rigidbody and sprites on children 'left' and 'right'");
}

void TrackScript::on_enable() { has_last_heading_ = false; }  // a respawn may place it anew

// The motion's direction as a compass bearing is 360 minus the heading when driving straight
// ahead; comparing them around the circle avoids a false "reverse" at due north.
bool TrackScript::moving_forward(float heading_degrees, engine::Vec2 velocity) {
  float motion = std::atan2(velocity.x, velocity.y) * 180.0f / 3.14159265f;
  if (motion < 0) motion += 360;
  float diff = std::fabs(wrap_degrees(heading_degrees) - wrap_degrees(360.0f - motion));
  if (diff > 180) diff = 360 - diff;
  return diff < kForwardCone;
}

bool TrackScript::drives_forward(const engine::Object& root, float heading, engine::Vec2 velocity, float speed) {
  // The cosine of the angle between the hull's nose and the motion answers the same question
  // without an arc tangent. Near the cone's edge the rounding of either way might matter,
  // so there the answer comes from moving_forward itself.
  const engine::Vec2 nose = root.up_for(heading);
  static const float kSurelyInside = std::cos((kForwardCone - 0.5f) * engine::kDegToRad);
  static const float kSurelyOutside = std::cos((kForwardCone + 0.5f) * engine::kDegToRad);
  float c = engine::dot(nose, velocity) / speed;
  if (c > kSurelyInside) return true;
  if (c < kSurelyOutside) return false;
  return moving_forward(heading, velocity);
}

void TrackScript::fixed_update() {
  engine::Rigidbody* rb = m_rb2d.get();
  engine::Object* root = m_root_transform.get();
  if (!rb || !root) return;
  float dt = time().fixed_delta_time();
  float heading = root->rotation();
  float turned = has_last_heading_ ? wrap_degrees(heading - last_heading_ + 180.0f) - 180.0f : 0.0f;
  last_heading_ = heading;
  has_last_heading_ = true;
  engine::Vec2 v = rb->velocity();
  float speed = v.length();
  if (speed >= kMinSpeed) {
    float step = (drives_forward(*root, heading, v, speed) ? speed : -speed) * dt;
    m_offset_left += step;
    m_offset_right += step;
  } else if (float w = turned / dt; std::fabs(w) >= kMinSpeed) {
    float step = std::fabs(w / 100.0f) * dt;
    if (w > 0) step = -step;  // counter-clockwise: the left track rolls back
    m_offset_left += step;
    m_offset_right -= step;
  } else {
    return;
  }
  m_offset_left = wrap_offset(m_offset_left);
  m_offset_right = wrap_offset(m_offset_right);
  if (auto* left = m_left_track.get()) left->set_texture_offset({0, m_offset_left});
  if (auto* right = m_right_track.get()) right->set_texture_offset({0, m_offset_right});
}
