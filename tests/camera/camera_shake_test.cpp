/*
 * Tests the two shakes that one hit message sets off. The game's shake moves the camera object and
 * adds hits together up to a power of 1, while the picture's shake works through the camera's draw
 * offset and keeps only the strongest hit. Their state is static and shared by all cameras, so the
 * tests read it from the class. Time is counted in frames of 1/60 second, so 30 frames are half of
 * a one-second shake.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "camera/camera_test_support.h"
#include "engine/core/runtime.h"
#include "game/camera/camera_shake.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using Mode = CameraShake::ShakeMode;

struct CameraShakeTest : camera_test::CameraTest {
  const Vec3 home{1, 2, -10};

  engine::Object* shaken(const std::string& name = "cam") {
    engine::Object* o = s.scene().create_object(name);
    o->set_local_position(home);
    o->add_component<engine::Camera>();
    o->add_component<CameraShake>();
    return o;
  }
  // Movement of the camera object itself, which shows the game's shake only; drawn_shift adds the
  // draw offset to get what the player sees.
  Vec3 offset(engine::Object* o) const { return o->local_position() - home; }
  void bm(float power) { rt.messenger().broadcast(GameEvents::BM, power); }
  // Where the picture is drawn from, against the camera at rest.
  static Vec2 drawn_shift(engine::Object* o, const Vec3& rest) {
    auto* camera = o->get_component<engine::Camera>();
    return (o->position() + Vec3(camera->draw_offset(), 0) - rest).xy();
  }
};

// The game's shake above keeps its rule (play depends on it); the picture has its own.
TEST_F(CameraShakeTest, InThePictureTheStrongestShakeWinsAndHitsNeverAddUp) {
  shaken();
  s.step();
  for (int i = 0; i < 10; ++i) {  // a burst of hits, one a frame
    bm(0.05f);
    s.step();
  }
  EXPECT_FLOAT_EQ(CameraShake::picture_power(), 0.05f) << "hits do not build up";
  EXPECT_FLOAT_EQ(CameraShake::picture_duration(), 0.25f) << "a hit is a short tick";
  // Ten hits of 0.05 add up to 0.5 here, while the picture above stays at a single hit's 0.05.
  EXPECT_NEAR(CameraShake::i_Power, 0.5f, 1e-5f) << "the game's shake keeps its rule";
  s.step(6);
  bm(0.3f);  // a rocket lands: stronger than what is left, so it takes over
  EXPECT_FLOAT_EQ(CameraShake::picture_power(), 0.3f);
  EXPECT_FLOAT_EQ(CameraShake::picture_duration(), 0.75f);
  s.step(15);
  bm(0.05f);  // weaker than what is left of the rocket: ignored
  EXPECT_FLOAT_EQ(CameraShake::picture_power(), 0.3f);
  // 15 frames are 0.25 of the 0.75 seconds, a third, so two thirds of 0.3 are left.
  EXPECT_NEAR(CameraShake::picture_amplitude_left(), 0.2f, 1e-4f);
  s.step(24);  // nearly out: 0.3 / 18 left
  bm(0.05f);
  EXPECT_FLOAT_EQ(CameraShake::picture_power(), 0.05f) << "a hit restarts a shake that has faded below it";

  // The expected lengths are 2.5 seconds per unit of power, held between 0.25 and 1: 0.2 gives
  // 0.5, while 0.02 would give 0.05 and is raised to 0.25. The amplitude is the power itself,
  // capped at 1.
  struct Case {
    float power, length, amplitude;
  } cases[] = {{0.02f, 0.25f, 0.02f}, {0.2f, 0.5f, 0.2f}, {0.4f, 1, 0.4f}, {1.5f, 1, 1}};
  for (const Case& c : cases) {
    // One frame more than the longest shake lasts; otherwise a weak case could be ignored in
    // favour of what the previous one left.
    s.step(61);
    bm(c.power);
    EXPECT_FLOAT_EQ(CameraShake::picture_duration(), c.length) << c.power;
    EXPECT_FLOAT_EQ(CameraShake::picture_power(), c.amplitude) << c.power;
  }
  s.step(61);
  bm(0);
  EXPECT_EQ(CameraShake::picture_amplitude_left(), 0) << "nothing to shake";
}

TEST_F(CameraShakeTest, ThePictureTakesTheGamesJoltBackOutAndMovesByWholePixels) {
  engine::Object* cam = shaken();
  auto* camera = cam->get_component<engine::Camera>();
  s.step();
  const float ppu = camera->view(1920, 1080).pixels_per_unit;
  for (int i = 0; i < 8; ++i) {  // the game's shake grows to 0.4; the picture's stays 0.05
    bm(0.05f);
    s.step();
  }
  bool jolted = false, drawn_moved = false;
  for (int i = 0; i < 20; ++i) {
    s.step();
    // Further than the picture's 0.05 can reach, so only the summed shake of the game can set this
    // flag.
    jolted = jolted || (cam->local_position() - home).length() > 0.06f;
    const Vec2 shift = drawn_shift(cam, home);
    drawn_moved = drawn_moved || shift.length() > 0;
    // Rounding to whole pixels may add up to half a pixel to the shake's own limit.
    EXPECT_LE(shift.length(), 0.05f + 0.5f / ppu) << "frame " << i;
    EXPECT_NEAR(shift.x * ppu, std::round(shift.x * ppu), 1e-2f) << "frame " << i;
    EXPECT_NEAR(shift.y * ppu, std::round(shift.y * ppu), 1e-2f) << "frame " << i;
  }
  EXPECT_TRUE(jolted) << "the game's camera still moves as before";
  EXPECT_TRUE(drawn_moved);
  s.step(60);
  EXPECT_EQ(drawn_shift(cam, home), Vec2{}) << "both shakes over, the picture rests";
}

TEST_F(CameraShakeTest, SecondHitRaisesTheAmplitudeToOneAndRenewsForASecond) {
  engine::Object* cam = shaken();
  s.step();
  bm(0.4f);
  EXPECT_FLOAT_EQ(CameraShake::i_Power, 0.4f);
  EXPECT_FLOAT_EQ(CameraShake::i_Duration, 1);
  EXPECT_EQ(CameraShake::originalPos, home);
  s.step(30);
  EXPECT_NEAR(CameraShake::percentComplete, 0.5f, 1e-3f);

  // Moved by hand in mid-shake: if the second hit recorded the position afresh, the camera would
  // come to rest at (5, 5, 5) instead of home.
  cam->set_local_position({5, 5, 5});  // a renewal keeps the position to return to
  bm(0.8f);
  EXPECT_FLOAT_EQ(CameraShake::i_Power, 1) << "0.4 + 0.8, capped";
  EXPECT_FLOAT_EQ(CameraShake::elapsed, 0);
  EXPECT_FLOAT_EQ(CameraShake::i_Duration, 1);
  EXPECT_EQ(CameraShake::originalPos, home);
  // 58 frames after the second hit are 0.97 seconds, but 88 frames after the first, so a clock
  // that was not renewed would already be done.
  s.step(58);
  EXPECT_LT(CameraShake::percentComplete, 1) << "a second from the second hit, not from the first";
  s.step(4);
  EXPECT_EQ(CameraShake::percentComplete, 1);
  EXPECT_EQ(cam->local_position(), home) << "the last frame puts it back exactly";
  Vec3 rest = cam->local_position();
  s.step(5);
  EXPECT_EQ(cam->local_position(), rest);
}

TEST_F(CameraShakeTest, AmplitudeFallsLinearlySoHalfwayTheOffsetIsAtMostHalf) {
  engine::Object* cam = shaken();
  s.step();
  rt.messenger().broadcast(GameEvents::BOOM);  // a 1 s shake of power 1
  bool moved = false;
  for (int i = 0; i < 60; ++i) {
    s.step();
    // The shake lasts one second, so the elapsed seconds are also the completed fraction.
    const float left = 1 - CameraShake::elapsed;
    // Held at zero because the elapsed time may pass the end in the last frame.
    EXPECT_LE(offset(cam).length(), std::max(left, 0.0f) + 1e-5f) << "frame " << i;
    moved = moved || offset(cam).length() > 0.01f;
    if (i == 29) {
      EXPECT_LE(offset(cam).length(), 0.5f + 1e-4f) << "halfway";
    }
  }
  EXPECT_TRUE(moved);
}

TEST_F(CameraShakeTest, OnlyTheModesAxesMove) {
  struct Case {
    Mode mode;
    bool x, y, z;
  } cases[] = {{Mode::OnlyX, 1, 0, 0}, {Mode::OnlyY, 0, 1, 0}, {Mode::OnlyZ, 0, 0, 1},
               {Mode::XY, 1, 1, 0},    {Mode::XZ, 1, 0, 1},    {Mode::XYZ, 1, 1, 1}};
  engine::Object* cam = shaken();
  s.step();
  for (const Case& c : cases) {
    // The first argument is the duration and the second the power. Half a second is 30 frames, so
    // the 20 + 20 frames of each case run past the end and the next one starts from home.
    CameraShake::Shake(0.5f, 1, c.mode);
    bool moved[3] = {false, false, false};
    for (int i = 0; i < 20; ++i) {
      s.step();
      Vec3 d = offset(cam);
      // Collects movement over all the frames; an axis outside the mode must stay at exactly zero
      // in each of them.
      moved[0] |= d.x != 0, moved[1] |= d.y != 0, moved[2] |= d.z != 0;
    }
    EXPECT_EQ(moved[0], c.x) << int(c.mode);
    EXPECT_EQ(moved[1], c.y) << int(c.mode);
    EXPECT_EQ(moved[2], c.z) << int(c.mode);
    s.step(20);
    ASSERT_EQ(cam->local_position(), home);
  }
}

TEST_F(CameraShakeTest, TwoCamerasAdvanceTheSharedShakeOncePerFrameAndHearEachHitOnce) {
  engine::Object* first = shaken("cam_1");
  engine::Object* last = shaken("cam_2");
  s.step();
  EXPECT_EQ(CameraShake::tr.get(), last) << "the last one that became active is shaken";
  bm(0.2f);
  s.step(30);
  // Two cameras update in each frame, so a clock advanced by both would already read 1.
  EXPECT_NEAR(CameraShake::elapsed, 0.5f, 1e-3f);
  bm(0.3f);
  // 0.2 + 0.3 with each hit counted once; two listeners would have taken the sum to the cap of 1.
  EXPECT_FLOAT_EQ(CameraShake::i_Power, 0.5f);
  s.step();
  // Only the last camera is moved by the game's shake, yet both pictures shift equally because
  // that movement is taken back out before drawing.
  EXPECT_LT((drawn_shift(last, home) - drawn_shift(first, home)).length(), 1e-5f) << "both players' views shake alike";

  // The shaken camera gone, the other one keeps the clock going.
  last->set_active(false);
  s.step(29);
  // The second hit set the clock to zero; one frame before the switch-off and 29 after it make 30.
  EXPECT_NEAR(CameraShake::elapsed, 0.5f, 1e-3f);
}

TEST_F(CameraShakeTest, PausedGameHoldsTheShake) {
  engine::Object* cam = shaken();
  s.step();
  CameraShake::Shake(1, 1);
  // Runs part of the shake first, so that the pause holds a camera that is already off its resting
  // place.
  s.step(10);
  const Vec3 at = cam->local_position();
  const float elapsed = CameraShake::elapsed;
  rt.time().set_time_scale(0);
  s.step(10);
  EXPECT_EQ(cam->local_position(), at);
  EXPECT_EQ(CameraShake::elapsed, elapsed);
}

TEST_F(CameraShakeTest, DestroyedCameraIsForgottenWithoutHarm) {
  engine::Object* cam = shaken();
  s.step();
  bm(0.5f);
  engine::destroy(cam);
  s.step();
  EXPECT_EQ(CameraShake::tr.get(), nullptr);
  // No camera is left to shake, so the message, the direct call and the frames after them all have
  // to cope with an empty target.
  bm(0.5f);
  CameraShake::Shake(1, 1);
  s.step(10);
}

}  // namespace
