/*
 * Decides whether something solid stands between two points, and supplies the layer masks for such
 * rays. The turret mask is the enemy mask with more layers removed, so a change to the latter
 * reaches both.
 */
#include "game/enemies/line_of_sight.h"

#include <vector>

#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_matrix.h"
#include "engine/physics/physics_world.h"

engine::Object* hit_owner(const engine::Collider& collider) { return &collider.body_object(); }

bool view_blocked(engine::Runtime& runtime, const SightLine& line) {
  // Kept between calls to reuse its storage; each thread has its own.
  static thread_local std::vector<engine::RaycastHit> hits;
  engine::Vec2 to_target = line.to - line.from;
  float d = to_target.length();
  engine::physics(runtime).raycast_all(line.from, to_target.normalized(), line.length, line.layer_mask, hits);
  for (const engine::RaycastHit& h : hits) {
    if (!h.collider || h.collider->is_trigger()) continue;
    const engine::Object* o = hit_owner(*h.collider);
    if (o == line.self || o == line.target) continue;
    if ((line.self && o->is_child_of(line.self)) || (line.target && o->is_child_of(line.target))) continue;
    if (line.enemies_see_through && o->compare_tag("Enemy")) continue;
    // Only hits nearer than the target block: with the target at 6 on a ray of 8, a wall at 5
    // blocks and one at 7 does not.
    if (h.distance < d) return true;
  }
  return false;
}

uint32_t enemy_sight_layers() {
  static const uint32_t mask = engine::kDefaultRaycastLayers & ~engine::layer_mask({"Bullet", "EnemyBullet"});
  return mask;
}

uint32_t turret_sight_layers() {
  static const uint32_t mask = enemy_sight_layers() & ~engine::layer_mask({"Water", "Enemy", "OnlyPlayer_2"});
  return mask;
}
