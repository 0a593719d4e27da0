// The behaviours' choice of points: random roaming, closing in on a seen player, and the
// waypoint roads with their point kinds and bridges; and the behaviour selector.
#include <gtest/gtest.h>

#include <map>

#include "engine/level/path_points.h"
#include "enemy_fixture.h"
#include "game/enemies/move_random_state.h"
#include "game/enemies/move_to_player_state.h"
#include "game/enemies/move_to_way_points_state.h"
#include "game/enemies/tank_enemy_ai.h"
#include "game/enemies/way_points.h"

namespace {

using test::StateMove;
using StateTank = TankEnemyAI::StateTank;

TEST(RandomRoaming, OffsetsStayWithinMinusFiveToFourAndBlockedWaysAreDropped) {
  test::EnemyWorld w;
  engine::Object* t = w.tank({10, 10});
  auto* roam = t->add_component<MoveRandomState>();
  t->set_active(true);
  // No step is run in this loop, so the tank stays at (10, 10) and the offsets -5 to 4 give
  // coordinates from 5 to 14.
  int accepted = 0;
  for (int i = 0; i < 300; ++i) {
    accepted += roam->move_random_nearby();
    EXPECT_GE(roam->random_pos.x, 5);
    EXPECT_LE(roam->random_pos.x, 14);
    EXPECT_GE(roam->random_pos.y, 5);
    EXPECT_LE(roam->random_pos.y, 14);
  }
  EXPECT_EQ(accepted, 300) << "open ground";
  // Boxed in by walls and water: nothing is accepted and the driver is never sent.
  test::EnemyWorld boxed;
  // The four slabs are 1 thick with their centres 1.2 away, so their near faces are 0.7 from the
  // tank and overlap at the corners without a gap. Two are water, which has to block just like a
  // wall.
  engine::Object* b = boxed.tank({0, 0});
  auto* stuck = b->add_component<MoveRandomState>();
  b->set_active(true);
  boxed.wall({0, 1.2f}, {20, 1});
  boxed.wall({0, -1.2f}, {20, 1}, "Water");
  boxed.wall({1.2f, 0}, {1, 20});
  boxed.wall({-1.2f, 0}, {1, 20}, "Water");
  boxed.s.step();
  int moved = 0;
  for (int i = 0; i < 50; ++i) moved += stuck->move_random_nearby();
  EXPECT_EQ(moved, 0);
  // A dropped point must not reach the driver, which would otherwise leave IDLE.
  EXPECT_EQ(b->get_component<TankEnemyMoveToPoint>()->m_state_move, StateMove::IDLE);
}

TEST(RandomRoaming, WaitsTwoSecondsThenRoamsOneMoveAtATime) {
  test::EnemyWorld w;
  engine::Object* t = w.tank({10, 10});
  auto* roam = t->add_component<MoveRandomState>();
  t->set_active(true);
  auto* driver = t->get_component<TankEnemyMoveToPoint>();
  // Checked at 1.9 and 2.1 seconds, on either side of the 2 second wait.
  w.s.step_seconds(1.9);
  EXPECT_FALSE(roam->m_is_moved);
  w.s.step_seconds(0.2);
  EXPECT_TRUE(roam->m_is_moved);
  // Kept as a copy, to compare with the driver's goal a moment later.
  engine::Vec3 goal = driver->m_move_position;
  w.s.step_seconds(0.3);
  EXPECT_EQ(driver->m_move_position, goal) << "no new point while a move is under way";
  w.s.step_seconds(8);
  EXPECT_GT(engine::distance(t->position().xy(), {10, 10}), 0.5f) << "it roams";
}

// A lone enemy tank with the closing-in behaviour, in a world of its own. The behaviour is added
// before the tank is activated, so both start together. Obstacles and players are put in by the
// test afterwards.
struct Hunter {
  test::EnemyWorld w;
  engine::Object* tank = nullptr;
  MoveToPlayerState* hunt = nullptr;
  TankEnemyMoveToPoint* driver = nullptr;
  explicit Hunter(engine::Vec2 at = {0, 0}) {
    tank = w.tank(at);
    hunt = tank->add_component<MoveToPlayerState>();
    tank->set_active(true);
    driver = tank->get_component<TankEnemyMoveToPoint>();
  }
};

TEST(ClosingIn, ApproachesASeenPlayerToTwoUnits) {
  struct Case {
    const char* what;
    float player_x;
    const char* obstacle;  // what stands at x = 1.2 (or beyond the player)
    bool approaches;
  };
  for (const Case& c : {Case{"2.2 away", 2.2f, "", false}, Case{"2.3 away, open", 2.3f, "", true},
                        Case{"a wall between", 5, "wall", false}, Case{"an enemy between", 5, "enemy", true},
                        Case{"a trigger between", 5, "trigger", true}, Case{"a wall beyond", 5, "beyond", true},
                        Case{"out of range", 8.6f, "", false}}) {
    SCOPED_TRACE(c.what);
    // A new world for each case, so no obstacle carries over.
    Hunter h;
    h.w.player({c.player_x, 0});
    std::string o = c.obstacle;
    if (o == "wall") h.w.wall({1.5f, 0}, {0.3f, 3});
    // Stands behind the player at 5, so the search must look only as far as the player and not at
    // the first wall in that direction.
    if (o == "beyond") h.w.wall({6.5f, 0}, {0.3f, 3});
    if (o == "trigger") h.w.trigger({1.5f, 0}, 0.4f);
    if (o == "enemy") {
      engine::Object* other = h.w.tank({1.5f, 0});
      // Left inactive, the other tank would not stand in the way and the case would prove nothing.
      other->set_active(true);
    }
    // Before the first step the driver still has its own stopping distance; the hunt lowers it to
    // 0.2 once it runs.
    EXPECT_FLOAT_EQ(h.driver->DistanceStop(), 0.3f);
    // The search is decided between 1.45 and 1.55 seconds, so the state is read on both sides of
    // that moment.
    h.w.s.step_seconds(1.45);
    EXPECT_EQ(h.hunt->m_state_move_to_player, MoveToPlayerState::StateMoveToPlayer::WAIT) << "searching";
    EXPECT_FLOAT_EQ(h.driver->DistanceStop(), 0.2f);
    h.w.s.step_seconds(0.1);
    bool approaching = h.hunt->m_state_move_to_player == MoveToPlayerState::StateMoveToPlayer::MOVE_TO_PLAYER;
    EXPECT_EQ(approaching, c.approaches);
    if (c.approaches) {
      EXPECT_NEAR(h.driver->m_move_position.x, c.player_x - 2, 1e-4f);
    }
  }
}

TEST(ClosingIn, AHunterThatLosesSightBehindAWallSearchesAgainAfterArriving) {
  Hunter h;
  engine::Object* player = h.w.player({5, 0});
  h.w.s.step_seconds(1.6);
  ASSERT_EQ(h.hunt->m_state_move_to_player, MoveToPlayerState::StateMoveToPlayer::MOVE_TO_PLAYER);
  // The player slips behind a wall.
  player->set_position(engine::Vec2{5, 6});
  // Covers x from -1.5 to 6.5 at a height of 3, between the hunter near y = 0 and the player at y
  // = 6, so each line of sight from where the hunter can be is cut.
  h.w.wall({2.5f, 3}, {8, 0.4f});
  // Time enough to reach the old goal at x = 3, search again and find nothing.
  h.w.s.step_seconds(4);
  EXPECT_NE(h.hunt->m_state_move_to_player, MoveToPlayerState::StateMoveToPlayer::MOVE_TO_PLAYER);
  EXPECT_LT(h.tank->position().y, 3) << "it stays on its side of the wall";
}

// A straight road along y = 0 with points at x = 0, 10, 20, ... and an optional bridge.
struct RoadWorld {
  // Roads are declared with road() and then start() is called once; the tank and its behaviour
  // exist only after that.
  test::EnemyWorld w;
  engine::Object* tank = nullptr;
  MoveToWayPointsState* follow = nullptr;
  // In order of creation, so that roads[0] is the first road a test declared.
  std::vector<WayPoints*> roads;

  // Kinds go by point index. A bridge is a text of three parts: the point it leaves from, the name
  // of the other road and the point there, so "1 road_b 0" leads from point 1 to the first point
  // of road_b. The other road may be declared later, since nothing is active yet.
  WayPoints* road(const std::string& name, std::vector<engine::Vec2> points, std::vector<WayPoint::StateWayPoint> kinds = {},
                  std::vector<std::string> bridges = {}) {
    engine::Object* o = w.object(name, {0, 0}, "Default");
    auto* path = o->add_component<engine::PathPoints>();
    path->points = std::move(points);
    auto* r = o->add_component<WayPoints>();
    r->m_point_kinds = std::move(kinds);
    r->m_bridges = std::move(bridges);
    roads.push_back(r);
    return r;
  }
  void start(engine::Vec2 at) {
    // All roads come alive before the tank does, so its search finds their points ready.
    for (WayPoints* r : roads) r->object().set_active(true);
    tank = w.tank(at);
    follow = tank->add_component<MoveToWayPointsState>();
    tank->set_active(true);
    w.s.step();
  }
  // Where the tank is sent after arriving at its current point.
  WayPoint* arrive() {
    // Sets the state that arriving would set and asks for the next point directly, so a route can
    // be checked without driving it. The result can be the same point again, when the tank waits
    // or turns there.
    follow->m_state_move_way_points = MoveToWayPointsState::StateMoveWaypoints::NEXT_WAYPOINT;
    follow->next_waypoints();
    return follow->m_curr_waypoint.get();
  }
  // Gives -1 for no point, which no real index can equal.
  static int index(WayPoint* p) { return p ? p->m_index : -1; }
};

TEST(Roads, ARoadIsDrivenToItsEndsAndBackInOrder) {
  RoadWorld r;
  WayPoints* road = r.road("road_a", {{0, 0}, {10, 0}, {20, 0}});
  r.start({10, 2});
  // The tank stands 2 units from point 1 and over 10 from the others.
  r.follow->find_waypoints();
  ASSERT_EQ(RoadWorld::index(r.follow->m_curr_waypoint.get()), 1) << "the nearest point within 5";
  std::vector<int> visited;
  // At the far end it turns in the same call, so 2 is followed by 1; at the start the turn uses up
  // a call, so 0 appears twice.
  for (int i = 0; i < 8; ++i) visited.push_back(RoadWorld::index(r.arrive()));
  // At the start of the road it turns on the following tick: point 0 once more, then on.
  EXPECT_EQ(visited, (std::vector<int>{2, 1, 0, 0, 1, 2, 1, 0}));
  // An index past either end gives null instead of reading outside the list.
  EXPECT_EQ(road->get_waypoit(3), nullptr);
  EXPECT_EQ(road->get_waypoit(-1), nullptr);
}

TEST(Roads, PointKindsEndWaitAndTurnAtRandom) {
  using K = WayPoint::StateWayPoint;
  RoadWorld r;
  // Each of the four points has a different kind, and the parts below take them in turn.
  r.road("road_a", {{0, 0}, {10, 0}, {20, 0}, {30, 0}}, {K::MOVE_NEXT, K::WAIT_AND_MOVE_NEXT, K::RANDOM_MOVE_NEXT, K::END_ROAD});
  r.start({10, 2});
  r.follow->find_waypoints();
  // Wait 1 s at point 1, then on.
  r.arrive();
  // The point does not change on arrival; the wait runs on simulated time and moves on between 0.9
  // and 1.1 seconds.
  EXPECT_EQ(RoadWorld::index(r.follow->m_curr_waypoint.get()), 1);
  r.w.s.step_seconds(0.9);
  EXPECT_EQ(RoadWorld::index(r.follow->m_curr_waypoint.get()), 1);
  r.w.s.step_seconds(0.2);
  EXPECT_EQ(RoadWorld::index(r.follow->m_curr_waypoint.get()), 2);
  // From point 2 either way, about half and half.
  std::map<int, int> ways;
  // The tank is put back on point 2 each time, so the draws do not depend on each other. About 100
  // each way is expected, and 60 leaves wide room for chance.
  for (int i = 0; i < 200; ++i) {
    r.follow->m_curr_waypoint = r.roads[0]->get_waypoit(2)->weak_self<WayPoint>();
    ways[RoadWorld::index(r.arrive())]++;
  }
  EXPECT_GT(ways[1], 60);
  EXPECT_GT(ways[3], 60);
  // The end of the road is a stop for good.
  r.follow->m_curr_waypoint = r.roads[0]->get_waypoit(3)->weak_self<WayPoint>();
  // Both the present and the following state must be WAIT; with any other follow-up the tank would
  // set off again.
  r.arrive();
  EXPECT_EQ(r.follow->m_state_move_way_points, MoveToWayPointsState::StateMoveWaypoints::WAIT);
  EXPECT_EQ(r.follow->m_next_state_move_way_points, MoveToWayPointsState::StateMoveWaypoints::WAIT);
}

TEST(Roads, BridgesAreTakenAboutHalfTheTimeAndAlwaysFromAOnePointRoad) {
  RoadWorld r;
  // Point 1 is in the middle of the road, so staying on it is a real alternative to the bridge.
  r.road("road_a", {{0, 0}, {10, 0}, {20, 0}}, {}, {"1 road_b 0"});
  r.road("road_b", {{10, 10}, {20, 10}});
  r.road("lone", {{40, 0}}, {}, {"0 road_b 1"});
  // Three ways to be unusable: a road that does not exist, a point index beyond the road's two
  // points, and text that cannot be read.
  r.road("broken", {{50, 0}, {60, 0}}, {}, {"0 nowhere 0", "9 road_a 0", "garbage"});
  r.start({10, 2});
  int crossed = 0;
  for (int i = 0; i < 200; ++i) {
    // Set again each time because a move can change the direction, and each try should begin the
    // same way.
    r.follow->m_state_directions = MoveToWayPointsState::StateDirection::MOVE_FORWARD;
    r.follow->m_curr_waypoint = r.roads[0]->get_waypoit(1)->weak_self<WayPoint>();
    crossed += r.arrive()->m_waypoints.get() == r.roads[1];
  }
  // About 100 of 200 is expected; 70 and 130 are some four standard deviations off.
  EXPECT_GT(crossed, 70);
  EXPECT_LT(crossed, 130);
  for (int i = 0; i < 20; ++i) {
    // This road has no other point to go to, so the result must be the same in every one of the 20
    // tries, not just in half.
    r.follow->m_curr_waypoint = r.roads[2]->get_waypoit(0)->weak_self<WayPoint>();
    EXPECT_EQ(r.arrive(), r.roads[1]->get_waypoit(1)) << "a road of one point always takes its bridge";
  }
  EXPECT_EQ(r.roads[3]->get_waypoit(0)->bridge(), nullptr) << "unreadable bridges are skipped";
}

TEST(Roads, ATankPushedOffItsRoadFindsItAgainOrRoams) {
  RoadWorld r;
  r.road("road_a", {{0, 0}, {10, 0}});
  // The nearest road point, (10, 0), is more than 31 units away, far outside the search distance
  // of 5.
  r.start({30, 30});
  r.follow->find_waypoints();
  EXPECT_EQ(r.follow->m_curr_waypoint.get(), nullptr);
  EXPECT_EQ(r.follow->m_state_move_way_points, MoveToWayPointsState::StateMoveWaypoints::WAIT) << "roaming to a random point";
  // Once the roaming move is over it looks for a road again, so a lost tank does not stay lost.
  EXPECT_EQ(r.follow->m_next_state_move_way_points, MoveToWayPointsState::StateMoveWaypoints::FIND_WAY_POINTS);
  // Driven for real: the patrol reaches its road and goes along it.
  RoadWorld real;
  // From (4, 3) the nearest point is (6, 0), about 3.6 away and within reach of the search. From
  // here on the tank drives by itself, without arrive().
  real.road("road_a", {{0, 0}, {6, 0}, {12, 0}});
  real.start({4, 3});
  real.w.s.step_seconds(12);
  EXPECT_NE(real.follow->m_curr_waypoint.get(), nullptr);
  EXPECT_LT(std::fabs(real.tank->position().y), 1.0f) << "on the road";
}

TEST(Selector, SwapsTheBehaviourComponentAndStandHasNone) {
  test::EnemyWorld w;
  engine::Object* t = w.tank({0, 0});
  auto* ai = t->add_component<TankEnemyAI>();
  // Chosen before activation, so that enabling the tank adds the matching behaviour.
  ai->m_state_tank = StateTank::MOVE_RANDOM;
  t->set_active(true);
  EXPECT_NE(t->get_component<MoveRandomState>(), nullptr);
  // The swap is complete when the call returns: the checks follow without a step, and the old
  // component must already be gone, or two behaviours would steer one driver.
  ai->set_state(StateTank::MOVE_TO_PLAYER);
  EXPECT_EQ(t->get_component<MoveRandomState>(), nullptr);
  EXPECT_NE(t->get_component<MoveToPlayerState>(), nullptr);
  for (StateTank s : {StateTank::STAND, StateTank::MOVE_WAYPOINTS_MOVE_TO_PLAYER}) {
    ai->set_state(s);
    EXPECT_EQ(t->get_component<MoveToPlayerState>(), nullptr);
    // Asks for the general type, so a behaviour of another kind left on the tank would be caught
    // too.
    EXPECT_EQ(t->get_component<EnemyBehaviour>(), nullptr);
  }
  // Longer than the 2 seconds after which a roaming tank sets off, so a leftover behaviour would
  // have moved it by now.
  w.s.step_seconds(3);
  EXPECT_EQ(t->get_component<TankEnemyMoveToPoint>()->m_state_move, StateMove::IDLE) << "it only moves when pushed";
}

}  // namespace
