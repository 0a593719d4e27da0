// Saws on their roads: the order of points a saw drives to on looped and open roads, reversing
// points, waits, short roads, and a spinner's angle.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "buildings/building_world.h"
#include "engine/level/path_points.h"
#include "game/traps/enemy_move_to_point.h"
#include "game/traps/saw.h"
#include "game/traps/simple_rotate.h"
#include "game/traps/way_points_manager_v2.h"

namespace {

using Kind = WayPoint_v2::StateWayPoint;

// One saw and the roads it may find. The tests lay the road first and then add the saw, which
// picks its own way from where it is put.
struct SawWorld {
  test::BuildingWorld w;
  Saw* saw = nullptr;
  EnemyMoveToPoint* mover = nullptr;

  // Kinds and waits are matched to points by index and may be shorter than the list of points. The
  // cases below expect a point without a kind to lead on as usual.
  WayPointsManager_v2* road(std::vector<engine::Vec2> points, WayPointsManager_v2::State state,
                            std::vector<Kind> kinds = {}, std::vector<float> waits = {}) {
    engine::Object* o = w.object("road");
    o->add_component<engine::PathPoints>()->points = points;
    auto* r = o->add_component<WayPointsManager_v2>();
    r->m_state = state;
    r->m_point_kinds = kinds;
    r->m_point_waits = waits;
    o->set_active(true);
    return r;
  }
  void add_saw(engine::Vec2 at) {
    engine::Object* o = w.object("saw", at);
    o->set_layer(engine::layer_index("Trigger"));
    auto* rb = o->add_component<engine::Rigidbody>();
    rb->set_body_type(engine::BodyType::Kinematic);
    auto* c = o->add_component<engine::CircleCollider>();
    c->set_radius(0.5f);
    c->set_trigger(true);
    mover = o->add_component<EnemyMoveToPoint>();
    saw = o->add_component<Saw>();
    // Last, so that the saw and its mover are both on the object when it comes into play.
    o->set_active(true);
  }
  // The names of the points it set out for, in order, over that much time.
  std::vector<std::string> targets(double seconds, std::vector<double>* times = nullptr) {
    std::vector<std::string> out;
    WayPoint_v2* last = nullptr;
    for (int f = 1; f <= int(seconds * 60); ++f) {
      w.s.step();
      WayPoint_v2* p = saw->m_curr_waypoint.get();
      // A point is noted once, in the frame where it becomes the target, not in each frame spent
      // driving to it.
      if (p && p != last) {
        // Drops the six letters of "point_", so "point_1" is listed as "1".
        out.push_back(p->object().name().substr(6));
        if (times) times->push_back(w.s.runtime().time().time());
      }
      // Follows an empty target as well, so a point chosen again after a pause without one is
      // listed again.
      last = p;
    }
    return out;
  }
};

// Joins at most the first n names. A shorter list gives a shorter string, so a saw that stopped
// early fails the comparison instead of reading past the end.
std::string joined(const std::vector<std::string>& v, std::size_t n) {
  std::string s;
  for (std::size_t i = 0; i < v.size() && i < n; ++i) s += (i ? " " : "") + v[i];
  return s;
}

// Only the start of each drive is compared, since a saw on most of these roads never stops. The
// MOVE_BACK road has a fourth point, but it turns at point 2 and so never lists 3.
TEST(Saws, FollowTheirRoadsInOrder) {
  struct Case {
    const char* name;
    std::vector<engine::Vec2> points;
    WayPointsManager_v2::State state;
    std::vector<Kind> kinds;
    const char* expected;
  };
  const auto L = WayPointsManager_v2::State::LOOPED, N = WayPointsManager_v2::State::NOTLOOPED;
  std::vector<Case> cases = {
      {"a looped square goes round", {{2, 2}, {6, 2}, {6, 6}, {2, 6}}, L, {}, "0 1 2 3 0 1 2"},
      {"an open road turns at its ends", {{2, 2}, {6, 2}, {10, 2}}, N, {}, "0 1 2 1 0 1 2"},
      {"a MOVE_BACK point reverses it", {{2, 2}, {6, 2}, {10, 2}, {14, 2}}, N,
       {Kind::MOVE_NEXT, Kind::MOVE_NEXT, Kind::MOVE_BACK}, "0 1 2 1 0 1 2 1"},
      {"an END_ROAD point stops it for good", {{2, 2}, {6, 2}, {10, 2}}, N, {Kind::MOVE_NEXT, Kind::END_ROAD}, "0 1"},
      {"a road of two points has no links", {{2, 2}, {6, 2}}, L, {}, "0"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    SawWorld sw;
    sw.road(k.points, k.state, k.kinds);
    sw.add_saw({2.2f, 1.8f});
    auto seen = sw.targets(30);
    std::string expected = k.expected;
    // One more than the spaces: "0 1 2 3 0 1 2" has six, so seven targets are compared.
    std::size_t n = std::count(expected.begin(), expected.end(), ' ') + 1;
    EXPECT_EQ(joined(seen, n), expected);
    // The roads that end are picked by the words "stops" and "two" in their names, so renaming a
    // case can switch this check on or off.
    if (std::string(k.name).find("stops") != std::string::npos || std::string(k.name).find("two") != std::string::npos) {
      EXPECT_EQ(seen.size(), n) << "and goes nowhere after";
      EXPECT_EQ(sw.saw->m_state_move_way_points, Saw::StateMoveWaypoints::WAIT);
    }
  }
}

// Point 1 has a wait of 2 s. The wait is measured from the mover going idle there to the saw
// setting out for point 2.
TEST(Saws, AWaitingPointHoldsTheSawForItsWaitPlusAtMostOneTick) {
  // Declared before the world: its listener still runs while the world is torn down.
  std::vector<double> times;
  double arrived = 0;
  SawWorld sw;
  sw.road({{2, 2}, {8, 2}, {14, 2}}, WayPointsManager_v2::State::NOTLOOPED,
          {Kind::MOVE_NEXT, Kind::WAIT_AND_MOVE_NEXT}, {1, 2});
  sw.add_saw({2, 2});
  sw.mover->EventStateChanged.add([&](EnemyMoveToPoint::StateMove s) {
    // The mover can go idle while no point is set, hence the null check. Testing arrived against 0
    // keeps the first stop at point_1, as the saw comes by again on its way back.
    if (s == EnemyMoveToPoint::StateMove::IDLE && sw.saw->m_curr_waypoint.get() &&
        sw.saw->m_curr_waypoint.get()->object().name() == "point_1" && arrived == 0)
      arrived = sw.w.s.runtime().time().time();
  });
  auto seen = sw.targets(12, &times);
  ASSERT_GE(seen.size(), 3u);
  // Makes sure that times[2] is the moment it left point 1 for point 2.
  ASSERT_EQ(seen[2], "2");
  ASSERT_GT(arrived, 0);
  // The times are read once a frame, so the lower bound gives way by about one frame. The upper
  // one adds a tick of 0.1 s to the wait, and a little slack.
  EXPECT_GE(times[2] - arrived, 2.0 - 0.02);
  EXPECT_LE(times[2] - arrived, 2.1 + 0.05);
}

// The nearest point, (10, 2), is about 48 units away. The saw must settle in WAIT and not drift or
// jump to the road.
TEST(Saws, NoRoadInReachStopsTheSawWhereItIs) {
  SawWorld sw;
  sw.road({{2, 2}, {6, 2}, {10, 2}}, WayPointsManager_v2::State::LOOPED);
  sw.add_saw({40, 40});
  sw.w.s.step_seconds(2);
  EXPECT_EQ(sw.saw->m_state_move_way_points, Saw::StateMoveWaypoints::WAIT);
  EXPECT_NEAR(sw.saw->object().position().x, 40, 1e-3);
}

// Takes the remainder and keeps its sign: 350 + 90 * 0.2 = 368 gives 8, while -10 - 90 stays -100
// and is not brought up to 260.
TEST(Spinners, TurnAtTheirRateModulo360) {
  struct Case {
    float from, speed, dt, expected;
  };
  for (Case k : {Case{350, 90, 0.2f, 8}, Case{0, 45, 1, 45}, Case{-10, -90, 1, -100}, Case{10, -30, 1, -20}}) {
    SCOPED_TRACE(k.from);
    EXPECT_NEAR(SimpleRotate::next_angle(k.from, k.speed, k.dt), k.expected, 1e-3);
  }
}

}  // namespace
