/*
 * Checks a camera component that enlarges a target resolution by the largest whole factor the
 * screen allows, derives the view size from it and follows an object on the resulting pixel grid.
 * The screen is resized between frames to show that the values are worked out again while running.
 */
#include <gtest/gtest.h>

#include "camera/camera_test_support.h"
#include "game/camera/pixel_perfect_cam.h"

namespace {

struct PixelPerfect : camera_test::CameraTest {};

TEST_F(PixelPerfect, WholeEnlargementOfTheTargetAndALockedFollow) {
  engine::RenderContext::of(rt).set_screen_size(1280, 720);
  engine::Object* target = s.scene().create_object("hero");
  target->set_position(engine::Vec2{1.01f, 2.3f});
  engine::Object* o = s.scene().create_object("cam");
  o->set_local_position({0, 0, -10});
  auto* camera = o->add_component<engine::Camera>();
  auto* ppc = o->add_component<PixelPerfectCam>();
  ppc->followTarget.target = target->handle();
  s.step();
  // 480 x 320 fits twice: (360 / 2) / 32 units, 64 pixels per unit.
  EXPECT_FLOAT_EQ(camera->orthographic_size(), 180.0f / 32);
  EXPECT_FLOAT_EQ(ppc->_pixelLockedPPU, 64);
  EXPECT_FLOAT_EQ(o->position().x, 65.0f / 64);   // 64.64 steps
  EXPECT_FLOAT_EQ(o->position().y, 147.0f / 64);  // 147.2 steps
  EXPECT_FLOAT_EQ(o->position().z, -10);

  engine::RenderContext::of(rt).set_screen_size(960, 640);  // twice again, on fewer lines
  s.step();
  EXPECT_FLOAT_EQ(camera->orthographic_size(), 160.0f / 32);
  // Neither side fits even once, so the factor is held at 1: 300 / 2 / 32 units, and 32 pixels per
  // unit.
  engine::RenderContext::of(rt).set_screen_size(400, 300);  // smaller than the target: once
  s.step();
  EXPECT_FLOAT_EQ(camera->orthographic_size(), 150.0f / 32);
  EXPECT_FLOAT_EQ(ppc->_pixelLockedPPU, 32);
  EXPECT_EQ(ppc->_winSize, (engine::Vec2{400, 300}));
}

TEST_F(PixelPerfect, WithoutACameraItWarnsAndDoesNothing) {
  capture_log();
  engine::Object* o = s.scene().create_object("no_cam");
  o->add_component<PixelPerfectCam>();
  // Several frames, so a warning repeated on each update would be counted.
  s.step(3);
  int warnings = 0;
  for (auto& l : log) warnings += l == "No camera for pixel perfect cam to use";
  EXPECT_EQ(warnings, 1);
}

}  // namespace
