#include <gtest/gtest.h>

#include "camera/camera_test_support.h"
#include "game/camera/camera_shake.h"

namespace {

using engine::Vec3;
using Mode = CameraShake::ShakeMode;

struct CameraShakeTest : camera_test::CameraTest {
  const Vec3 home{1, 2, -10};

  engine::Object* shaken(const std::string& name = "cam") {
    engine::Object* o = s.scene().create_object(name);
    o->set_local_position(home);
    o->add_component<CameraShake>();
    return o;
  }
  Vec3 offset(engine::Object* o) const { return o->local_position() - home; }
  void bm(float power) { rt.messenger().broadcast(GameEvents::BM, power); }
};

TEST_F(CameraShakeTest, SecondHitRaisesTheAmplitudeToOneAndRenewsForASecond) {
  engine::Object* cam = shaken();
  s.step();
  bm(0.4f);
  EXPECT_FLOAT_EQ(CameraShake::i_Power, 0.4f);
  EXPECT_FLOAT_EQ(CameraShake::i_Duration, 1);
  EXPECT_EQ(CameraShake::originalPos, home);
  s.step(30);
  EXPECT_NEAR(CameraShake::percentComplete, 0.5f, 1e-3f);

  cam->set_local_position({5, 5, 5});  // a renewal keeps the position to return to
  bm(0.8f);
  EXPECT_FLOAT_EQ(CameraShake::i_Power, 1) << "0.4 + 0.8, capped";
  EXPECT_FLOAT_EQ(CameraShake::elapsed, 0);
  EXPECT_FLOAT_EQ(CameraShake::i_Duration, 1);
  EXPECT_EQ(CameraShake::originalPos, home);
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
    const float left = 1 - CameraShake::elapsed;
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
    CameraShake::Shake(0.5f, 1, c.mode);
    bool moved[3] = {false, false, false};
    for (int i = 0; i < 20; ++i) {
      s.step();
      Vec3 d = offset(cam);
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
  shaken("cam_1");
  engine::Object* last = shaken("cam_2");
  s.step();
  EXPECT_EQ(CameraShake::tr.get(), last) << "the last one that became active is shaken";
  bm(0.2f);
  s.step(30);
  EXPECT_NEAR(CameraShake::elapsed, 0.5f, 1e-3f);
  bm(0.3f);
  EXPECT_FLOAT_EQ(CameraShake::i_Power, 0.5f);

  // The shaken camera gone, the other one keeps the clock going.
  last->set_active(false);
  s.step(30);
  EXPECT_NEAR(CameraShake::elapsed, 0.5f, 1e-3f);
}

TEST_F(CameraShakeTest, PausedGameHoldsTheShake) {
  engine::Object* cam = shaken();
  s.step();
  CameraShake::Shake(1, 1);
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
  bm(0.5f);
  CameraShake::Shake(1, 1);
  s.step(10);
}

}  // namespace
