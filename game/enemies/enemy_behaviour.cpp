/*
 * Ties a behaviour to its tank's driver: state changes reach slot_move_to_point, and
 * move_random_nearby sends the driver to a new point once a circle cast finds the way clear.
 */
#include "game/enemies/enemy_behaviour.h"

#include <cmath>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/layer_matrix.h"
#include "engine/physics/physics_world.h"
#include "game/damage/part_lookup.h"

using engine::Vec2;
using engine::Vec3;

void EnemyBehaviour::on_create() {
  engine::Object& o = object();
  m_tank_enemy_move_to_point = weak_of(o.get_component<TankEnemyMoveToPoint>());
  m_cc2d = weak_of(engine::solid_circle_of(o));
}

void EnemyBehaviour::on_start() {
  if (auto* d = m_tank_enemy_move_to_point.get(); d && subscription_ == 0)
    subscription_ = d->add_DelegateStateChanged([this](TankEnemyMoveToPoint::StateMove s) {
      // Keeps a behaviour already marked for removal from giving the driver new orders.
      if (!destroy_pending()) slot_move_to_point(s);
    });
}

void EnemyBehaviour::on_destroy() {
  if (auto* d = m_tank_enemy_move_to_point.get()) d->remove_DelegateStateChanged(subscription_);
  subscription_ = 0;
}

bool EnemyBehaviour::move_random_nearby() {
  engine::Object& o = object();
  engine::Random& rng = runtime().random();
  int dx = rng.range(-5, 5);
  int dy = rng.range(-5, 5);
  Vec2 here = o.position().xy();
  Vec3 candidate(here.x + float(dx), here.y + float(dy), 0);
  // Stored before the cast, so after a false return it holds the rejected point.
  random_pos = candidate;
  float radius = 0;
  if (auto* c = m_cc2d.get()) {
    Vec2 s = o.lossy_scale();
    // The larger scale axis counts, and its sign is dropped for mirrored tanks: radius 0.5 at
    // scale (2, -3) gives 1.5. With no collider the radius stays 0 and only a thin line is tested.
    radius = c->radius() * std::fmax(std::fabs(s.x), std::fabs(s.y));
  }
  Vec2 way = candidate.xy() - here;
  static const uint32_t kBlocking = engine::layer_mask({"Default", "Water"});
  engine::RaycastHit hit;
  if (engine::physics(runtime()).circle_cast(here, radius, way.normalized(), way.length(), kBlocking, hit)) return false;
  drive_to(candidate);
  return true;
}
