#pragma once
// A spinner: turns its kinematic body at a steady rate, shoving whatever is in the way.
#include "engine/assets/fields.h"
#include "engine/core/component.h"
#include "engine/core/weak.h"

namespace engine {
class Rigidbody;
}

class SimpleRotate : public engine::Component {
  TREADFIRE_COMPONENT(SimpleRotate)
 public:
  float m_speed_rotate = 1;  // degrees per second
  float m_current_angle = 0;
  engine::Weak<engine::Rigidbody> m_rb2d;

  // The next angle: (angle + speed × dt) modulo 360, keeping the sign.
  static float next_angle(float angle, float speed, float dt);

  void on_create() override;
  void update() override;

  static void fields(engine::Fields<SimpleRotate>& f) { f.add("m_speed_rotate", &SimpleRotate::m_speed_rotate); }
};
