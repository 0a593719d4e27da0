#pragma once
// On a coin or pickup: its sprite floats up and down and, for a coin, turns about its upright
// axis (it narrows and widens), so a waiting pickup catches the eye. Drawing only: the object,
// its collider and everything the game asks about it stay where they are.
#include "engine/assets/fields.h"
#include "engine/core/component.h"
#include "engine/core/weak.h"

namespace engine {
class SpriteRenderer;
}

class PickupBob : public engine::Component {
  TREADFIRE_COMPONENT(PickupBob)
 public:
  float m_height = 0.05f;      // world units above and below rest
  float m_period = 1.6f;       // seconds for one rise and fall
  float m_spin_period = 0;     // seconds for a full turn of a coin; 0: no turning
  float m_narrowest = 0.35f;   // width share of the sprite when seen edge-on

  static void fields(engine::Fields<PickupBob>& f) {
    f.add("m_height", &PickupBob::m_height)
        .add("m_period", &PickupBob::m_period)
        .add("m_spin_period", &PickupBob::m_spin_period)
        .add("m_narrowest", &PickupBob::m_narrowest);
  }

  void on_create() override;
  void on_enable() override;
  void on_disable() override;
  void update() override;

 private:
  engine::Weak<engine::SpriteRenderer> sprite_;
  double phase_ = 0;  // seconds: neighbours do not move in step
};
