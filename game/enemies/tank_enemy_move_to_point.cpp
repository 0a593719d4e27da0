#include "game/enemies/tank_enemy_move_to_point.h"

#include <cmath>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "game/enemies/enemy_stats_script.h"
#include "game/damage/part_lookup.h"

using engine::Vec2;
using engine::Vec3;
using StateMove = TankEnemyMoveToPoint::StateMove;

float enemy_heading_to(Vec2 from, Vec2 to) {
  float b = engine::planar_angle({0, 1}, to - from);
  return from.x < to.x ? -b : b;
}

void TankEnemyMoveToPoint::on_create() {
  engine::Object& o = object();
  m_rb2d = weak_of(o.get_component<engine::Rigidbody>());
  m_cc2d = weak_of(engine::solid_circle_of(o));
  m_enemy_stats = weak_of(o.get_component<EnemyStatsScript>());
  if (!m_rb2d || !m_cc2d || !m_enemy_stats)
    engine::log_once("TankEnemyMoveToPoint:" + o.name(), "TankEnemyMoveToPoint on '" + o.name() +
                                                             "': needs a Rigidbody, a solid CircleCollider and an EnemyStatsScript");
}

void TankEnemyMoveToPoint::on_disable() {
  stop_routine(probe_);
  probe_running = false;
  set_state(StateMove::IDLE, true);
}

void TankEnemyMoveToPoint::set_state(StateMove s, bool notify) {
  m_state_move = s;
  if (notify) DelegateStateChanged.invoke(s);
}

void TankEnemyMoveToPoint::move_to_point(Vec3 pos) {
  if (!probe_running && is_obstacle_avoidance && object().active_in_hierarchy())
    probe_ = start_routine(check_obstacle_avoidance());
  m_move_position = pos;
  set_state(m_is_bmp ? StateMove::MOTION : StateMove::ROTATION, true);
}

float TankEnemyMoveToPoint::thrust() const {
  auto* stats = m_enemy_stats.get();
  return stats ? stats->m_BaseSpeed : 0.0f;
}

float TankEnemyMoveToPoint::radius() const {
  auto* c = m_cc2d.get();
  if (!c) return 0.0f;
  // The world radius: a tank scaled up (a mini-boss) probes past its own, larger nose.
  Vec2 s = object().lossy_scale();
  return c->radius() * std::fmax(std::fabs(s.x), std::fabs(s.y));
}

void TankEnemyMoveToPoint::rotate_tank(Vec3 pos, float speed_factor) {
  engine::Object& o = object();
  turn(o.position().xy(), o.rotation(), pos, speed_factor);
}

float TankEnemyMoveToPoint::turn(Vec2 here, float rotation, Vec3 pos, float speed_factor) {
  auto* stats = m_enemy_stats.get();
  float max_step = (stats ? stats->m_BaseRotation : 0.0f) * speed_factor;
  // Written to the transform, not applied as torque: a fixed number of degrees per step.
  float turned;
  if (!full_turn_step(rotation, pos.xy() - here, max_step, turned))
    turned = engine::step_angle_toward(rotation, enemy_heading_to(here, pos.xy()), max_step);
  object().set_rotation(turned);
  return turned;
}

// step_angle_toward turns by exactly max_step whenever the goal is further than that and not
// straight behind; then only the side matters, and the cosine and cross product with the
// nose tell it without an arc cosine. The margin is far wider than the rounding of the
// heading's arc cosine (a few hundredths of a degree at worst, for a target straight above
// or below) and of the nose's direction.
bool TankEnemyMoveToPoint::full_turn_step(float rotation, Vec2 to_target, float max_step, float& turned) {
  constexpr double kMarginDegrees = 0.1;
  constexpr double kDegToRadD = 3.14159265358979323846 / 180.0;
  if (!(max_step >= 0.0f) || !(max_step < 90.0f)) return false;
  if (max_step != full_turn_step_) {
    full_turn_step_ = max_step;
    full_turn_cos_ = std::cos((double(max_step) + kMarginDegrees) * kDegToRadD);
  }
  static const double kNotBehind = -std::cos(kMarginDegrees * kDegToRadD);
  Vec2 nose = forward_of(rotation);
  double c;
  if (!engine::detail::planar_cosine(nose, to_target, c)) return false;
  if (!(c < full_turn_cos_ && c > kNotBehind)) return false;
  float side = engine::cross(nose, to_target);
  if (side == 0.0f) return false;
  turned = rotation + (side > 0 ? max_step : -max_step);
  return true;
}

namespace {
const engine::PlanarAngleLimit kFacing(0.1f);    // close enough to drive off
const engine::PlanarAngleLimit kOnCourse(2.0f);  // no need to steer
}  // namespace

// Most steps drive straight on, and the tracks ask for the same heading: the object keeps it.
Vec2 TankEnemyMoveToPoint::forward_of(float rotation) { return object().up_for(rotation); }

void TankEnemyMoveToPoint::fixed_update() {
  if (m_state_move == StateMove::IDLE) return;
  engine::Object& o = object();
  // The pose once per step: every test below reads it.
  const Vec2 here = o.position().xy();
  float rotation = o.rotation();
  const Vec2 forward = forward_of(rotation);
  auto arrived = [&](Vec3 p) { return engine::distance(p.xy(), here) <= m_distance_stop; };
  switch (m_state_move) {
    case StateMove::IDLE:
      break;
    case StateMove::ROTATION:
      if (kFacing.holds(forward, m_move_position.xy() - here)) {
        set_state(StateMove::MOTION, true);
        break;
      }
      turn(here, rotation, m_move_position, 1);
      if (arrived(m_move_position)) set_state(StateMove::MOTION, true);
      break;
    case StateMove::MOTION:
      if (kOnCourse.exceeded_by(forward, m_move_position.xy() - here))
        rotation = turn(here, rotation, m_move_position, 1);
      // Along the heading as this step's turn left it.
      push(rotation);
      if (arrived(m_move_position)) set_state(StateMove::IDLE, true);
      break;
    case StateMove::OBSTACLE_AVOIDANCE:
      if (kOnCourse.exceeded_by(forward, m_move_obstacle_avoidance.xy() - here))
        rotation = turn(here, rotation, m_move_obstacle_avoidance, 2);
      push(rotation);
      if (arrived(m_move_obstacle_avoidance)) move_to_point(m_move_position);
      break;
  }
}

void TankEnemyMoveToPoint::push(float rotation) {
  if (engine::Rigidbody* rb = m_rb2d.get()) rb->add_force(forward_of(rotation) * thrust());
}

engine::Routine TankEnemyMoveToPoint::check_obstacle_avoidance() {
  probe_running = true;
  static thread_local std::vector<engine::RaycastHit> hits;
  for (;;) {
    engine::Object& o = object();
    float reach = radius() + m_distance_obstacle_avoidance;
    hits.clear();
    engine::physics(runtime()).raycast_all(o.position().xy(), o.up(), reach, engine::kDefaultRaycastLayers, hits);
    bool blocked = false;
    for (const engine::RaycastHit& h : hits) {
      if (!h.collider || h.collider->is_trigger()) continue;
      engine::Object* hit = h.object();
      if (hit == &o || (hit && hit->is_child_of(&o))) continue;
      Vec2 detour = o.position().xy() + o.right() * (reach + 1.0f);
      m_move_obstacle_avoidance = Vec3(detour, 0);
      set_state(StateMove::OBSTACLE_AVOIDANCE, false);
      blocked = true;
      break;
    }
    if (!blocked) move_to_point(m_move_position);
    co_await engine::wait_seconds(m_second_obstacle_avoidance);
  }
}
