/*
 * Runs a saw along linked waypoints as a state machine shared by a ticking routine and the mover's
 * events. FIND_WAY_POINTS picks the nearest waypoint and sets off, and WAIT covers the travel. The
 * mover's IDLE event on arrival leads through check_direction to NEXT_WAYPOINT, which the next
 * tick of run handles by the waypoint's kind. Taking a bridge skips that tick and starts the next
 * leg straight from the event.
 */
#include "game/traps/saw.h"

#include <vector>

#include "engine/core/layers.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"

using SW = Saw::StateMoveWaypoints;
using SD = Saw::StateDirection;
using Kind = WayPoint_v2::StateWayPoint;

void Saw::on_create() {
  if (auto* mover = object().get_component<EnemyMoveToPoint>()) m_move_to_point = mover->weak_self<EnemyMoveToPoint>();
}

void Saw::on_enable() {
  // A subscription_ of 0 means not subscribed, which prevents a second callback. The callback
  // captures this, so on_disable has to remove it.
  if (auto* mover = m_move_to_point.get(); mover && subscription_ == 0)
    subscription_ = mover->EventStateChanged.add([this](EnemyMoveToPoint::StateMove s) { on_mover_state(s); });
  if (m_state_move_way_points != SW::WAIT) start_routine(run());
}

void Saw::on_disable() {
  if (auto* mover = m_move_to_point.get()) mover->EventStateChanged.remove(subscription_);
  subscription_ = 0;
}

engine::Routine Saw::run() {
  co_await engine::wait_seconds(kFirstWait);
  while (true) {
    if (m_state_move_way_points == SW::NEXT_WAYPOINT) next_waypoints();
    else if (m_state_move_way_points == SW::FIND_WAY_POINTS) find_waypoints();
    co_await engine::wait_seconds(kTick);
  }
}

// Ends run and any pending wait_then_move; the WAIT state also keeps on_enable from starting run
// again.
void Saw::stop_for_good() {
  m_state_move_way_points = SW::WAIT;
  stop_all_routines();
}

void Saw::find_waypoints() {
  static thread_local std::vector<engine::Collider*> found;
  found.clear();
  static const uint32_t kMask = engine::layer_mask({"WayPoint"});
  engine::Vec2 here = object().position().xy();
  engine::physics(runtime()).overlap_circle(here, m_radius_find_way_points, kMask, found);
  WayPoint_v2* nearest = nullptr;
  float best = 0;
  for (engine::Collider* c : found) {
    auto* p = c->object().get_component<WayPoint_v2>();
    if (!p) continue;
    float d = engine::distance(here, c->object().position().xy());
    if (!nearest || d < best) nearest = p, best = d;
  }
  if (!nearest) {
    stop_for_good();
    return;
  }
  m_next_waypoint = nearest->weak_self<WayPoint_v2>();
  move_to_waypoint();
}

void Saw::move_to_waypoint() {
  WayPoint_v2* next = m_next_waypoint.get();
  if (auto* mover = m_move_to_point.get(); mover && next) mover->move_to_point(next->object().position());
  // The destination becomes the current waypoint at departure, so on arrival m_curr_waypoint
  // already names the one reached.
  m_curr_waypoint = m_next_waypoint;
  m_state_move_way_points = SW::WAIT;
}

void Saw::on_mover_state(EnemyMoveToPoint::StateMove state) {
  // The mover also reports IDLE when it is disabled, which is no arrival; the second test ignores
  // it if the saw is inactive too.
  if (state != EnemyMoveToPoint::StateMove::IDLE || !is_active_and_enabled()) return;
  WayPoint_v2* current = m_curr_waypoint.get();
  if (current && current->m_bridge && runtime().random().range(0, 100) >= 50) {
    m_next_waypoint = current->m_bridge.target;
    move_to_waypoint();
    return;
  }
  check_direction();
}

// Chooses the neighbour in the travel direction and turns round at a road's end. Returns false
// only for a waypoint with no neighbours, where the saw stops.
bool Saw::check_direction() {
  WayPoint_v2* current = m_curr_waypoint.get();
  if (!current) {
    m_state_move_way_points = SW::FIND_WAY_POINTS;
    return true;
  }
  WayPoint_v2* prev = current->m_prev.get();
  WayPoint_v2* next = current->m_next.get();
  if (!prev && !next) {
    stop_for_good();
    return false;
  }
  bool forward = m_state_directions == SD::MOVE_FORWARD;
  WayPoint_v2* go = forward ? next : prev;
  if (!go) {
    m_state_directions = forward ? SD::MOVE_BACK : SD::MOVE_FORWARD;
    // At least one neighbour exists by now, so this second choice cannot be null.
    go = forward ? prev : next;
  }
  m_next_waypoint = go->weak_self<WayPoint_v2>();
  m_state_move_way_points = SW::NEXT_WAYPOINT;
  return true;
}

engine::Routine Saw::wait_then_move(float seconds) {
  co_await engine::wait_seconds(seconds);
  move_to_waypoint();
}

void Saw::next_waypoints() {
  WayPoint_v2* current = m_curr_waypoint.get();
  if (!current) {
    m_state_move_way_points = SW::FIND_WAY_POINTS;
    return;
  }
  switch (current->m_state_way_point) {
    case Kind::MOVE_NEXT: move_to_waypoint(); break;
    case Kind::MOVE_BACK:
      m_state_directions = m_state_directions == SD::MOVE_FORWARD ? SD::MOVE_BACK : SD::MOVE_FORWARD;
      // The neighbour chosen on arrival was for the old direction, so it is chosen again after the
      // flip. At a road's end check_direction flips back and the only neighbour is used.
      if (check_direction()) move_to_waypoint();
      break;
    case Kind::WAIT_AND_MOVE_NEXT:
      // Set before the pause starts; otherwise each tick of run during it would start another
      // wait.
      m_state_move_way_points = SW::WAIT;
      start_routine(wait_then_move(current->m_wait_second));
      break;
    case Kind::RANDOM_MOVE_NEXT:
      m_state_directions = runtime().random().range(0, 100) < 50 ? SD::MOVE_BACK : SD::MOVE_FORWARD;
      if (check_direction()) move_to_waypoint();
      break;
    case Kind::END_ROAD: stop_for_good(); break;
  }
}
