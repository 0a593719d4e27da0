// The enemy driver: its states on the way to a point, its turn rule and caps, drive-through
// mode, the forward probe's swerve, and what disabling it does.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "enemy_fixture.h"
#include "engine/core/time.h"

namespace {

using test::StateMove;

struct DriverTest : ::testing::Test {
  test::StateLog log;  // outlives the world, whose end still announces IDLE
  test::EnemyWorld w;
  engine::Object* tank = nullptr;
  TankEnemyMoveToPoint* driver = nullptr;

  void make(engine::Vec2 at = {0, 0}, float rotation = 0, bool probe = false, bool bmp = false) {
    tank = w.tank(at, rotation);
    driver = tank->get_component<TankEnemyMoveToPoint>();
    driver->is_obstacle_avoidance = probe;
    driver->m_is_bmp = bmp;
    tank->set_active(true);
    log.listen(*driver);
  }
  void physics_steps(int n) {
    for (int i = 0; i < n; ++i) w.s.runtime().tick(engine::Time::kFixedStepUs);
  }
};

TEST_F(DriverTest, ReachesATargetAheadWithoutTurningAndStops) {
  make();
  driver->move_to_point({0, 3, 0});
  physics_steps(1);
  EXPECT_EQ(log.states, (std::vector<StateMove>{StateMove::ROTATION, StateMove::MOTION}));
  EXPECT_FLOAT_EQ(tank->rotation(), 0) << "within 0.1 degrees it does not turn";
  physics_steps(300);
  EXPECT_EQ(log.states.back(), StateMove::IDLE);
  EXPECT_EQ(driver->m_state_move, StateMove::IDLE);
  EXPECT_LE(engine::distance(tank->position().xy(), {0, 3}), 0.7f);
}

TEST_F(DriverTest, TurnsTowardsTheTargetByTheSpecifiedSignAndCap) {
  struct Case {
    engine::Vec2 target;
    float first_step;  // rotation after one step in ROTATION, BaseRotation 5
    float heading;     // the heading the rule aims at
  };
  for (const Case& c : {Case{{3, 0}, -5, -90}, Case{{-3, 0}, 5, 90}, Case{{0, -3}, 5, 180}, Case{{0.0f, 3}, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << "target " << c.target.x << "," << c.target.y);
    EXPECT_FLOAT_EQ(enemy_heading_to({0, 0}, c.target), c.heading);
    test::EnemyWorld local;
    engine::Object* t = local.tank({0, 0});
    t->set_active(true);
    auto* d = t->get_component<TankEnemyMoveToPoint>();
    d->move_to_point(engine::Vec3(c.target, 0));
    local.s.runtime().tick(engine::Time::kFixedStepUs);
    EXPECT_NEAR(engine::wrap_degrees(t->rotation()), c.first_step, 1e-3f);
  }
}

// The turn skips the heading's arc cosine where the answer is a whole step anyway; replays
// depend on it giving the very float the rule gives, so poses near each edge of that shortcut
// (one step off, straight ahead or behind, a target straight above) are compared bit for bit.
TEST_F(DriverTest, TurnsToTheVeryFloatOfTheHeadingRule) {
  make({2.5f, -1.25f});
  auto* stats = tank->get_component<EnemyStatsScript>();
  auto bits = [](float f) {
    uint32_t b;
    std::memcpy(&b, &f, sizeof b);
    return b;
  };
  uint32_t x = 2024;
  auto next = [&](float lo, float hi) {
    x = x * 1664525u + 1013904223u;
    return lo + (hi - lo) * float(x >> 8) / float(1u << 24);
  };
  const engine::Vec2 here = tank->position().xy();
  for (int i = 0; i < 20000; ++i) {
    float base = i % 7 == 0 ? 0.0f : next(0.5f, 12);
    float factor = i % 3 == 0 ? 2.0f : 1.0f;
    stats->m_BaseRotation = base;
    tank->set_rotation(next(-720, 720));
    const float current = tank->rotation();
    float off;  // the target's bearing from the nose
    switch (i % 5) {
      case 0: off = next(-180, 180); break;
      case 1: off = (i % 2 ? 1 : -1) * (base * factor + next(-0.2f, 0.2f)); break;  // about one step
      case 2: off = 180 + next(-0.3f, 0.3f); break;                                  // behind
      case 3: off = next(-0.05f, 0.05f); break;                                       // ahead
      default: off = -current + next(-0.05f, 0.05f) + (i % 2 ? 180 : 0); break;       // straight up or down
    }
    engine::Vec2 target = here + engine::rotate({0, 1}, current + off) * next(0.01f, 40);
    float want_turned = engine::step_angle_toward(current, enemy_heading_to(here, target), base * factor);
    driver->rotate_tank(engine::Vec3(target, 0), factor);
    const float got = tank->rotation();
    tank->set_rotation(want_turned);
    ASSERT_EQ(bits(got), bits(tank->rotation())) << "case " << i << ": from " << current << " by " << off;
  }
}

TEST_F(DriverTest, CorrectsItsHeadingInMotionOnlyBeyondTwoDegrees) {
  make();
  driver->m_is_bmp = true;
  // 1.5 degrees off to the left: driven to without turning.
  engine::Vec2 target = engine::rotate({0, 10}, 1.5f);
  driver->move_to_point(engine::Vec3(target, 0));
  physics_steps(5);
  EXPECT_FLOAT_EQ(tank->rotation(), 0);
  // 3 degrees off: corrected.
  driver->move_to_point(engine::Vec3(tank->position().xy() + engine::rotate({0, 10}, 3.0f), 0));
  physics_steps(1);
  EXPECT_GT(tank->rotation(), 0.0f);
}

TEST_F(DriverTest, DriveThroughNeverTurnsOnTheSpot) {
  make({0, 0}, 0, false, true);
  driver->move_to_point({5, 5, 0});
  physics_steps(1);
  EXPECT_EQ(log.states.front(), StateMove::MOTION);
  for (StateMove s : log.states) EXPECT_NE(s, StateMove::ROTATION);
}

TEST_F(DriverTest, ATargetWithinTheArrivalRadiusEndsAtOnce) {
  for (engine::Vec2 target : {engine::Vec2{0, 0}, engine::Vec2{0.3f, 0}}) {
    SCOPED_TRACE(target.x);
    test::StateLog states;
    test::EnemyWorld local;
    engine::Object* t = local.tank({0, 0});
    t->set_active(true);
    auto* d = t->get_component<TankEnemyMoveToPoint>();
    states.listen(*d);
    d->move_to_point(engine::Vec3(target, 0));
    for (int i = 0; i < 2; ++i) local.s.runtime().tick(engine::Time::kFixedStepUs);
    EXPECT_EQ(states.states, (std::vector<StateMove>{StateMove::ROTATION, StateMove::MOTION, StateMove::IDLE}))
        << "arrival uses <=";
  }
}

TEST_F(DriverTest, TheProbeSwervesRightPastWallsButNotTriggersOrItself) {
  make({0, 0}, 0, true);
  w.trigger({0, 0.45f}, 0.2f);
  physics_steps(1);
  driver->move_to_point({0, 8, 0});
  physics_steps(1);
  EXPECT_NE(driver->m_state_move, StateMove::OBSTACLE_AVOIDANCE) << "a trigger ahead is no obstacle";

  test::StateLog states;
  test::EnemyWorld blocked;
  engine::Object* t = blocked.tank({0, 0});
  auto* d = t->get_component<TankEnemyMoveToPoint>();
  d->is_obstacle_avoidance = true;
  t->set_active(true);
  blocked.wall({0, 0.65f}, {4, 0.4f});
  blocked.s.runtime().tick(engine::Time::kFixedStepUs);
  states.listen(*d);
  d->move_to_point({0, 8, 0});
  // The probe's first pass runs inside the call, before the new target replaces its detour.
  EXPECT_EQ(d->m_state_move, StateMove::ROTATION);
  for (int i = 0; i < 90 && d->m_state_move != StateMove::OBSTACLE_AVOIDANCE; ++i) blocked.s.step();
  ASSERT_EQ(d->m_state_move, StateMove::OBSTACLE_AVOIDANCE) << "the next probe, a second later";
  engine::Vec2 offset = d->m_move_obstacle_avoidance.xy() - t->position().xy();
  EXPECT_NEAR(offset.x, 0.4f + 0.1f + 1.0f, 1e-3f) << "to the tank's right";
  EXPECT_NEAR(offset.y, 0, 1e-3f);
  // The detour turns twice as fast: 10 degrees a step with BaseRotation 5.
  float before = t->rotation();
  blocked.s.runtime().tick(engine::Time::kFixedStepUs);
  EXPECT_NEAR(engine::wrap_degrees(t->rotation() - before), -10, 1e-3f);
  for (StateMove s : states.states) EXPECT_NE(s, StateMove::OBSTACLE_AVOIDANCE) << "the detour is not announced";
}

TEST_F(DriverTest, DisablingAnnouncesIdleOnceAndStopsTheProbeUntilTheNextMove) {
  make({0, 0}, 0, true);
  driver->move_to_point({0, 8, 0});
  EXPECT_TRUE(driver->probe_running);
  log.states.clear();
  driver->set_enabled(false);
  EXPECT_EQ(log.states, (std::vector<StateMove>{StateMove::IDLE}));
  EXPECT_FALSE(driver->probe_running);
  w.s.step_seconds(2);
  EXPECT_EQ(log.states.size(), 1u) << "no probe runs while disabled";
  driver->set_enabled(true);
  driver->move_to_point({0, 8, 0});
  EXPECT_TRUE(driver->probe_running);
}

TEST_F(DriverTest, AnArrivedTankIsSentAgainByEachClearProbe) {
  make({0, 0}, 0, true);
  driver->move_to_point({0, 0, 0});
  w.s.step_seconds(0.5);
  ASSERT_EQ(driver->m_state_move, StateMove::IDLE);
  log.states.clear();
  w.s.step_seconds(1.0);
  EXPECT_EQ(log.states, (std::vector<StateMove>{StateMove::ROTATION, StateMove::MOTION, StateMove::IDLE}));
}

}  // namespace
