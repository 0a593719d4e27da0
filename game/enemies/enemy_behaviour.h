#pragma once
// What the behaviours of an enemy tank share: its driver and collider, found on creation, the
// subscription to the driver's state changes (from the first activation until the behaviour
// is removed), and the random nearby point the roaming and road behaviours fall back on.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/weak.h"
#include "engine/events/callback_list.h"
#include "game/enemies/tank_enemy_move_to_point.h"

namespace engine {
class CircleCollider;
}

class EnemyBehaviour : public engine::Component {
 public:
  engine::Weak<TankEnemyMoveToPoint> m_tank_enemy_move_to_point;
  engine::Weak<engine::CircleCollider> m_cc2d;
  engine::Vec3 random_pos;

  void on_create() override;
  void on_start() override;
  void on_destroy() override;

  // Picks a point up to 5 units off (x and y each in -5..4) and drives there when a circle of
  // the tank's size can travel to it past walls and water; false (nothing changes) otherwise.
  bool move_random_nearby();

 protected:
  virtual void slot_move_to_point(TankEnemyMoveToPoint::StateMove s) = 0;
  void drive_to(engine::Vec3 p) {
    if (auto* d = m_tank_enemy_move_to_point.get()) d->move_to_point(p);
  }

 private:
  engine::CallbackId subscription_ = 0;
};
