// Track strips scroll with the distance driven: forwards, backwards, and against each other
// when the tank turns on the spot.
#include "cosmetics_fixture.h"
#include "game/tank/cosmetics/track_script.h"

namespace {

struct Tracks : test::TankBody {
  void SetUp() override {
    make_tank();
    tank->add_component<TrackScript>();
    go();
  }
};

TEST_F(Tracks, BothStripsFollowTheDistanceDrivenAndRunBackWhenReversing) {
  EXPECT_FLOAT_EQ(offset("left"), 0) << "at rest nothing scrolls";
  rb->set_velocity({0, 1});
  s.step_seconds(0.5);  // 0.5 units ahead
  EXPECT_NEAR(offset("left"), 0.5f, 0.03f);
  EXPECT_NEAR(offset("right"), 0.5f, 0.03f);
  rb->set_velocity({0, -1});
  s.step_seconds(0.25);
  EXPECT_NEAR(offset("left"), 0.25f, 0.03f) << "reversing scrolls back";
  EXPECT_FLOAT_EQ(offset("left"), offset("right"));
}

TEST_F(Tracks, TurningOnTheSpotCounterClockwiseRollsTheLeftStripBack) {
  rb->set_angular_velocity(100);  // 100 degrees a second rolls one strip length a second
  s.step_seconds(0.2);
  float left = offset("left"), right = offset("right");
  EXPECT_GT(left, 0.7f) << "wrapped below zero to the end of the strip and kept going back";
  EXPECT_NEAR(right, 0.2f, 0.03f);
  EXPECT_NEAR(left + right, 1.0f, 0.03f);
}

TEST_F(Tracks, TurningByRotationAsTheControllerDoesScrollsTheStrips) {
  // The controller sets the hull's rotation each physics step; the body never spins.
  for (int i = 0; i < 10; ++i) {
    tank->set_rotation(tank->rotation() - 2);  // clockwise, 20 degrees in all: a fifth of a strip
    s.step(2);
  }
  EXPECT_FLOAT_EQ(rb->angular_velocity(), 0);
  float left = offset("left"), right = offset("right");
  EXPECT_GT(left, 0.1f) << "clockwise: the left strip rolls forward";
  EXPECT_GT(right, 0.7f) << "and the right one back, wrapping to the end";
}

struct Heading {
  float heading;
  engine::Vec2 velocity;
  bool forward;
};

TEST(TrackDirection, HeadingAgainstMotionTellsForwardFromReverse) {
  const Heading cases[] = {
      {0, {0, 1}, true},       // due north, where the bearing wraps
      {0, {0, -1}, false},
      {90, {-1, 0}, true},     // facing left
      {-90, {1, 0}, true},     // negative headings as well as 270
      {270, {1, 0}, true},
      {180, {0, -1}, true},
      {180, {0.2f, 1}, false},
      {0, {1, 0.1f}, true},    // sideways slides count as forward inside 120 degrees
  };
  for (const Heading& c : cases)
    EXPECT_EQ(TrackScript::moving_forward(c.heading, c.velocity), c.forward)
        << "heading " << c.heading << " velocity " << c.velocity.x << "," << c.velocity.y;
}

}  // namespace
