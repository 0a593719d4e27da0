/*
 * Routines that turn a boss's turret a little each frame and call back once it is aimed, plus the
 * search that supplies the player to aim at. The search writes its find into the owner's weak
 * handle, and rotate_to_player reads that same handle every frame, so a new target is followed
 * without restarting the routine.
 */
#include "game/bosses/boss_turret.h"

#include <vector>

#include "engine/core/layers.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_matrix.h"
#include "engine/physics/physics_world.h"

using engine::Vec2;

namespace boss_turret {
namespace {
constexpr float kSearchPeriod = 0.3f;

// One frame's turn of the turret towards heading h; true once aimed along it.
bool turn_towards(engine::Component& owner, engine::Object& turret, float h, float speed_rot) {
  // Scaling by the frame time makes speed_rot degrees per second: 200 at 0.02 s turns at most 4
  // degrees.
  float step = speed_rot * owner.time().delta_time();
  turret.set_rotation(engine::step_angle_toward(turret.rotation(), rotation_for_heading(h), step));
  // Headings are measured from the x axis while the barrel lies along the turret's up, so the two
  // directions are compared as vectors.
  return engine::planar_angle(engine::rotate({1, 0}, h), turret.up()) < kAimedDegrees;
}
float heading_to(engine::Object& turret, engine::Object& target) {
  Vec2 d = target.position().xy() - turret.position().xy();
  return std::atan2(d.y, d.x) * engine::kRadToDeg;
}
}  // namespace

// The target is passed by pointer, so the handle must outlive the routine. While the turret or the
// target is missing it waits, and with an empty callback it tracks until stopped.
engine::Routine rotate_to_player(engine::Component& owner, engine::Weak<engine::Object> turret,
                                 const engine::Weak<engine::Object>* target, float speed_rot, BossCallback callback) {
  for (;;) {
    engine::Object* t = turret.get();
    engine::Object* p = target->get();
    if (t && p) {
      bool aimed = turn_towards(owner, *t, heading_to(*t, *p), speed_rot);
      if (aimed && callback) {
        callback();
        co_return;
      }
    }
    co_await engine::next_frame();
  }
}

engine::Routine rotate_to_angle(engine::Component& owner, engine::Weak<engine::Object> turret, float speed_rot,
                                float angle, BossCallback callback) {
  for (;;) {
    engine::Object* t = turret.get();
    // A lost turret ends the routine without the callback, so a caller must not take its end as a
    // sign of being aimed.
    if (!t) co_return;
    if (turn_towards(owner, *t, angle, speed_rot)) {
      if (callback) callback();
      co_return;
    }
    co_await engine::next_frame();
  }
}

engine::Routine rotate_to_forward(engine::Component& owner, engine::Weak<engine::Object> turret, float speed_rot,
                                  BossCallback callback) {
  for (;;) {
    engine::Object* t = turret.get();
    if (!t) co_return;
    float step = speed_rot * owner.time().delta_time();
    // Turns the turret to rest relative to the body, while the test below looks at its world
    // rotation. With the body turned away, the routine therefore goes on centring until it is
    // stopped.
    t->set_local_rotation(engine::step_angle_toward(t->local_rotation(), 0, step));
    if (std::fabs(engine::wrap_degrees(t->rotation())) < kAimedDegrees) {
      if (callback) callback();
      co_return;
    }
    co_await engine::next_frame();
  }
}

// Searches around the owner until something on the Player layer is in range, stores the first
// result without comparing distances, and ends. A later loss of the target needs a new call.
engine::Routine find_player(engine::Component& owner, engine::Weak<engine::Object>* target, float radius) {
  std::vector<engine::Collider*> found;
  for (;;) {
    found.clear();
    engine::physics(owner.runtime())
        .overlap_circle(owner.object().position().xy(), radius, engine::layer_mask({"Player"}), found);
    if (!found.empty()) {
      *target = found.front()->body_object().handle();
      co_return;
    }
    co_await engine::wait_seconds(kSearchPeriod);
  }
}
}  // namespace boss_turret
