/*
 * Drives along roads by a small state machine that follow() polls every 0.3 s. Starting a move
 * sets the state to WAIT and stores what comes after it in m_next_state_move_way_points; the
 * driver's IDLE report then copies that in, and the next poll acts on it. A timed pause also holds
 * the state at WAIT, with its own routine choosing the next point afterwards.
 */
#include "game/enemies/move_to_way_points_state.h"

#include <vector>

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_matrix.h"
#include "engine/physics/physics_world.h"
#include "game/enemies/way_points.h"

using State = MoveToWayPointsState::StateMoveWaypoints;
using Direction = MoveToWayPointsState::StateDirection;
using Kind = WayPoint::StateWayPoint;

void MoveToWayPointsState::on_enable() { follow_ = start_routine(follow()); }

void MoveToWayPointsState::on_disable() {
  stop_routine(follow_);
  stop_routine(wait_);
}

void MoveToWayPointsState::slot_move_to_point(TankEnemyMoveToPoint::StateMove s) {
  if (s == TankEnemyMoveToPoint::StateMove::IDLE) m_state_move_way_points = m_next_state_move_way_points;
}

engine::Routine MoveToWayPointsState::follow() {
  co_await engine::wait_seconds(kFirstWait);
  for (;;) {
    switch (m_state_move_way_points) {
      case State::FIND_WAY_POINTS: find_waypoints(); break;
      case State::NEXT_WAYPOINT: next_waypoints(); break;
      case State::WAIT: break;
    }
    co_await engine::wait_seconds(kPeriod);
  }
}

void MoveToWayPointsState::find_waypoints() {
  m_curr_waypoint.reset();
  static thread_local std::vector<engine::Collider*> found;
  engine::Vec2 here = object().position().xy();
  static const uint32_t kWayPoints = engine::layer_mask({"WayPoint"});
  engine::physics(runtime()).overlap_circle(here, m_radius_find_waypoint, kWayPoints, found);
  WayPoint* nearest = nullptr;
  float best = 0;
  for (engine::Collider* c : found) {
    auto* p = c->object().get_component<WayPoint>();
    if (!p) continue;
    float d = engine::distance(here, c->object().position().xy());
    // Strict comparison, so of two points equally far away the one listed first is kept.
    if (!nearest || d < best) {
      nearest = p;
      best = d;
    }
  }
  if (nearest) {
    m_curr_waypoint = nearest->weak_self<WayPoint>();
    move_to_waypoint();
  } else if (move_random_nearby()) {
    // Called from follow(), the state here is still FIND_WAY_POINTS, so arriving at the random
    // point searches again; if no move was started, the next poll does.
    m_next_state_move_way_points = m_state_move_way_points;
    m_state_move_way_points = State::WAIT;
  }
}

void MoveToWayPointsState::move_to_waypoint() {
  // State first: an arrival reported inside the call must find the next state already set.
  m_state_move_way_points = State::WAIT;
  m_next_state_move_way_points = State::NEXT_WAYPOINT;
  if (WayPoint* p = m_curr_waypoint.get()) drive_to(p->object().position());
}

void MoveToWayPointsState::move_to(WayPoint* p) {
  m_curr_waypoint = p->weak_self<WayPoint>();
  move_to_waypoint();
}

// Both states must be WAIT: with only the current one set, a later IDLE report would copy the old
// next state in and wake the road logic again.
void MoveToWayPointsState::stop_for_good() {
  m_state_move_way_points = State::WAIT;
  m_next_state_move_way_points = State::WAIT;
}

void MoveToWayPointsState::next_waypoints() {
  WayPoint* p = m_curr_waypoint.get();
  if (!p) {
    m_state_move_way_points = State::FIND_WAY_POINTS;
    return;
  }
  // A lone point, which no road has claimed, ends the drive just as END_ROAD does, even if it has
  // a bridge.
  if (!p->m_waypoints.get() || p->m_state_way_point == Kind::END_ROAD) {
    stop_for_good();
    return;
  }
  switch (p->m_state_way_point) {
    case Kind::MOVE_NEXT:
      if (!take_bridge_by_chance()) move_next();
      break;
    case Kind::WAIT_AND_MOVE_NEXT:
      // Keeps follow() from entering this case again on each poll while the pause runs.
      m_state_move_way_points = State::WAIT;
      stop_routine(wait_);
      wait_ = start_routine(wait_and_move_next(p->m_wait_second));
      break;
    case Kind::RANDOM_MOVE_NEXT:
      if (take_bridge_by_chance()) break;
      m_state_directions = runtime().random().range(0, 100) < 50 ? Direction::MOVE_BACK : Direction::MOVE_FORWARD;
      move_next();
      break;
    case Kind::END_ROAD:
      break;
  }
}

engine::Routine MoveToWayPointsState::wait_and_move_next(float seconds) {
  co_await engine::wait_seconds(seconds);
  if (!take_bridge_by_chance()) move_next();
}

bool MoveToWayPointsState::take_bridge_by_chance() {
  WayPoint* p = m_curr_waypoint.get();
  WayPoint* bridge = p ? p->bridge() : nullptr;
  // A bridge is passed by on rolls below 50; without a bridge nothing is rolled and the caller
  // goes on along the road.
  if (!bridge || runtime().random().range(0, 100) < 50) return false;
  move_to(bridge);
  return true;
}

void MoveToWayPointsState::move_next() {
  WayPoint* p = m_curr_waypoint.get();
  WayPoints* road = p ? p->m_waypoints.get() : nullptr;
  if (!road) {
    stop_for_good();
    return;
  }
  int i = p->m_index;
  if (m_state_directions == Direction::MOVE_FORWARD) {
    // On a five-point road, point 4 has no point 5, so the direction flips to back and the code
    // below picks point 3.
    if (WayPoint* next = road->get_waypoit(i + 1)) {
      move_to(next);
      return;
    }
    m_state_directions = Direction::MOVE_BACK;
    // With neither neighbour, the bridge is the only way on, so it is taken without a roll.
    if (!road->get_waypoit(i - 1)) {
      if (WayPoint* bridge = p->bridge())
        move_to(bridge);
      else
        stop_for_good();
      return;
    }
  }
  if (WayPoint* previous = road->get_waypoit(i - 1)) {
    move_to(previous);
    return;
  }
  m_state_directions = Direction::MOVE_FORWARD;
  if (road->get_waypoit(i + 1)) return;
  if (WayPoint* bridge = p->bridge())
    move_to(bridge);
  else
    stop_for_good();
}
