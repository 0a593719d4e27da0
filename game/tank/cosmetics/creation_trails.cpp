/*
 * Decides once, at start, whether its tank leaves marks, then runs a countdown in physics steps
 * and spawns a pooled mark at this object's place whenever it runs out.
 */
#include "game/tank/cosmetics/creation_trails.h"

#include "engine/assets/assets.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/physics/rigidbody.h"
#include "engine/pool/object_pool.h"
#include "game/core/constants.h"
#include "game/damage/part_lookup.h"
#include "game/tank/cosmetics/tank_body.h"

void CreationTrails::on_start() {
  engine::Object* tank = tank_body_owner(object());
  if (Dravo::Constants::is_two_player || !tank || tank->tag() != "Player") {
    set_enabled(false);
    return;
  }
  m_current_distance = Distance;
  m_rb2d_root = weak_of(tank->get_component<engine::Rigidbody>());
  // Marks keep the template's own depth, not that of this object; without a template it stays 0.
  if (auto prefab = runtime().assets().load_template(TrailsTank.path)) mark_z_ = prefab->root.position.z;
}

// Counts speed per step, not distance: the spacing of the marks is a tuning value anyway.
void CreationTrails::fixed_update() {
  engine::Rigidbody* rb = m_rb2d_root.get();
  if (!rb) return;
  // At a steady speed of 2 and a Distance of 4, the second step reaches 0 and spawns a mark.
  m_current_distance -= rb->velocity().length();
  if (m_current_distance > 0) return;
  m_current_distance = Distance;
  engine::Vec3 at = object().position();
  at.z = mark_z_;
  runtime().pool().spawn(TrailsTank.path, at, object().rotation());
}
