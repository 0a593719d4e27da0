#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "render_test_support.h"

namespace {

using engine::Vec2;
using engine::Vec3;

class CameraTest : public test::RenderTest {};

void expect_near(Vec3 a, Vec3 b, float tolerance = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST_F(CameraTest, FullScreenConversionsUseSizeAspectAndPosition) {
  // Size 5 on 720 pixels: 72 pixels per unit, centred on (3, 2).
  engine::Camera* cam = add_camera("cam", {3, 2}, 5);
  EXPECT_EQ(cam->pixel_width(), 1280);
  EXPECT_EQ(cam->pixel_height(), 720);
  EXPECT_NEAR(cam->aspect(), 1280.0f / 720.0f, 1e-5f);

  struct Case {
    Vec3 world, screen;
  } cases[] = {
      {{3, 2, 0}, {640, 360, 10}},          // the centre; z is the distance from the camera
      {{3, 7, 0}, {640, 720, 10}},          // top edge: size units above
      {{4, 1, 1}, {712, 288, 11}},          // one unit right and down
      {{3 - 640.0f / 72, -3, 0}, {0, 0, 10}},  // bottom-left corner
  };
  for (const Case& c : cases) {
    expect_near(cam->world_to_screen(c.world), c.screen);
    expect_near(cam->screen_to_world(c.screen), c.world);
  }
  expect_near(cam->world_to_viewport({3, 7, 0}), {0.5f, 1, 10});
  expect_near(cam->viewport_to_world({0, 0.5f, 10}), {3 - 640.0f / 72, 2, 0});
}

TEST_F(CameraTest, SideBySideViewportsSplitTheScreen) {
  engine::Camera* left = add_camera("left", {0, 0}, 6, {0, 0, 0.5f, 1});
  engine::Camera* right = add_camera("right", {100, 0}, 6, {0.5f, 0, 0.5f, 1});
  EXPECT_EQ(left->pixel_rect(), (engine::ClipRect{0, 0, 640, 720}));
  EXPECT_EQ(right->pixel_rect(), (engine::ClipRect{640, 0, 640, 720}));

  // Each centre is the middle of its own half; screen points are whole-screen pixels.
  expect_near(left->world_to_screen({0, 0, -10}), {320, 360, 0});
  expect_near(right->world_to_screen({100, 0, -10}), {960, 360, 0});
  expect_near(right->screen_to_world({640, 720, 10}), {100 - 320.0f / 60, 6, 0});
  expect_near(right->screen_to_viewport({960, 180, 0}), {0.5f, 0.25f, 0});
  expect_near(right->viewport_to_screen({1, 1, 0}), {1280, 720, 0});

  // The half views are 12 units high and 10.67 wide: an object beside one is not in the other.
  EXPECT_TRUE(left->sees({{5, -1}, {5.2f, 1}}, 0));
  EXPECT_FALSE(left->sees({{5.4f, -1}, {6, 1}}, 0));
  EXPECT_FALSE(right->sees({{-1, -1}, {1, 1}}, 0));
}

TEST_F(CameraTest, FollowsItsObjectIncludingRotation) {
  engine::Camera* cam = add_camera("cam", {0, 0}, 5);
  cam->object().set_local_position({10, 0, -10});
  expect_near(cam->world_to_screen({10, 0, 0}), {640, 360, 10});
  cam->object().set_local_rotation(90);  // the view turns with it: world +x now points down
  expect_near(cam->world_to_screen({11, 0, 0}), {640, 288, 10});
  expect_near(cam->screen_to_world({640, 288, 10}), {11, 0, 0});
}

TEST_F(CameraTest, ScreenSizeAndOddSettingsStaySane) {
  engine::Camera* cam = add_camera("cam", {0, 0}, 0);  // a zero size must not divide by zero
  Vec3 s = cam->world_to_screen({1, 1, 0});
  EXPECT_TRUE(std::isfinite(s.x) && std::isfinite(s.y));
  cam->m_viewport = {0.9f, 0.9f, 0.5f, 0.5f};  // hanging off the screen: clamped
  EXPECT_EQ(cam->pixel_rect(), (engine::ClipRect{1152, 648, 128, 72}));
  context().set_screen_size(1080, 1920);  // portrait
  cam->m_viewport = {};
  cam->m_orthographic_size = 8;
  EXPECT_NEAR(cam->screen_to_world({1080, 1920, 0}).y, 8, 1e-4f);
  EXPECT_NEAR(cam->screen_to_world({1080, 1920, 0}).x, 4.5f, 1e-4f);
}

TEST_F(CameraTest, MainIsTheTaggedCameraElseTheLeastDeep) {
  EXPECT_EQ(engine::Camera::main(runtime), nullptr);
  engine::Camera* a = add_camera("a", {0, 0}, 5);
  engine::Camera* b = add_camera("b", {0, 0}, 5);
  a->m_depth = 2;
  b->m_depth = 1;
  EXPECT_EQ(engine::Camera::main(runtime), b);
  a->object().set_tag("MainCamera");
  EXPECT_EQ(engine::Camera::main(runtime), a);
  a->object().set_active(false);
  EXPECT_EQ(engine::Camera::main(runtime), b);
}

}  // namespace
