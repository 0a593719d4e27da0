/*
 * Drives the one-player and two-player camera rigs through whole frames and checks where they end
 * up. A test builds a rig from its template, announces a tank over the messenger, runs frames and
 * compares the rig's position with a value worked out by hand. Rig fields and the two-player flag
 * are set before the first frame, because the rig starts up in that frame. Loops that build a rig
 * for each case destroy it and its tank and run one more frame before the next case.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "camera/camera_test_support.h"
#include "engine/physics/box_collider.h"
#include "game/level/tiled_map_states.h"
#include "game/tank/player_creator.h"

namespace {

using engine::Vec2;
using engine::Vec3;

struct AutoFollowCam : camera_test::CameraTest {};

// Scales to steps of 1/75 unit and allows a thousandth of a step, since positions such as 19/75
// have no exact float form.
bool on_pixel_grid(float v) { return std::fabs(v * 75 - std::round(v * 75)) < 1e-3f; }

TEST_F(AutoFollowCam, StartSnapsTheSizeMeasuresTheViewAndSizesTheBoundsBox) {
  AutoFollowCamScript* r = rig();
  ASSERT_TRUE(r);
  engine::Camera* cam = camera_of(r);
  ASSERT_TRUE(cam);
  cam->set_orthographic_size(7.0f);  // 77 px per unit on 1080 lines: snapped to 75
  s.step();
  EXPECT_NEAR(cam->orthographic_size(), 7.2f, 1e-5f);
  EXPECT_EQ(r->m_cam.get(), cam);
  // At 75 pixels per unit the 1920 pixel screen shows 25.6 units, so half of it is 12.8.
  EXPECT_NEAR(r->m_half_width, 1920.0f / 75 / 2, 1e-4f);
  EXPECT_NEAR(r->m_half_height, -7.2f, 1e-4f) << "bottom minus top";
  auto* box = r->m_camera_bounds.get();
  ASSERT_TRUE(box);
  EXPECT_EQ(&box->object(), r->object().find("Bounds"));
  // The box is 5 units larger than the view each way, 30.6 x 19.4, so it reaches 2.5 units past
  // every screen edge.
  EXPECT_NEAR(box->size().x, 25.6f + 5, 1e-3f);
  EXPECT_NEAR(box->size().y, 14.4f + 5, 1e-3f);
  EXPECT_EQ(r->object().position(), Vec3{}) << "no tank announced: the rig stays";
}

// The look-ahead point lies 2 units from the tank along the gun. With the turret at 0 the gun
// points up, (3, 4) to (3, 6); 90 degrees counter-clockwise points it left, to (1, 4).
TEST_F(AutoFollowCam, LongFrameJumpsToTheLookAheadPointAlongTheGun) {
  struct Case {
    float turret_degrees;
    Vec2 expected;
  } cases[] = {{0, {3, 6}}, {90, {1, 4}}, {-90, {5, 4}}};
  for (const Case& c : cases) {
    AutoFollowCamScript* r = rig();
    engine::Object* t = tank({3, 4}, c.turret_degrees);
    announce(t);
    // Checked before any frame has run: the rig has to listen from its creation, not from its
    // start.
    EXPECT_EQ(r->Target(), t);
    long_frame();
    EXPECT_NEAR(r->object().position().x, c.expected.x, 1e-5f) << c.turret_degrees;
    EXPECT_NEAR(r->object().position().y, c.expected.y, 1e-5f) << c.turret_degrees;
    engine::destroy(&r->object());
    engine::destroy(t);
    // Destruction waits for the end of a frame; without this step the old rig would still be there
    // to hear the next case's tank.
    s.step();
  }
}

TEST_F(AutoFollowCam, NormalFramesCloseInOnThePixelGrid) {
  AutoFollowCamScript* r = rig();
  announce(tank({3, 4}));  // look-ahead point (3, 6)
  float last_y = 0;
  for (int i = 0; i < 30; ++i) {
    s.step();
    Vec3 p = r->object().position();
    EXPECT_TRUE(on_pixel_grid(p.x) && on_pixel_grid(p.y)) << p.x << ", " << p.y;
    // Strict growth holds for these 30 frames because about 0.44 units are still left at the end.
    // Rounding would stall the rig only once a twelfth of the rest fell under half a grid step, at
    // about 0.08 units.
    EXPECT_GT(p.y, last_y) << "frame " << i;
    last_y = p.y;
  }
  // First frame: 5 x 1/60 of the way, 0.25 and 0.5, each to the nearest 1/75.
  EXPECT_LT(last_y, 6.0f);
  EXPECT_GT(last_y, 5.0f);
}

// The rig's centre stays half a view, 12.8 or 7.2 units, away from each map edge. For the top edge
// the look-ahead asks for 99 + 2 = 101 and gets 100 - 7.2 = 92.8. When the map is smaller than the
// view both limits cannot hold, and the right or bottom one wins: 20 - 12.8 = 7.2.
TEST_F(AutoFollowCam, ViewStaysInsideTheMap) {
  // The view is 25.6 x 14.4 units. Map edges: left, top, right, bottom.
  struct Case {
    const char* what;
    float left, top, right, bottom;
    Vec2 tank;
    Vec2 expected;
  } cases[] = {
      {"left edge", 0, 100, 100, -100, {1, 0}, {12.8f, 2}},
      {"right edge", 0, 100, 100, -100, {99, 0}, {87.2f, 2}},
      {"top edge", 0, 100, 100, -100, {50, 99}, {50, 92.8f}},
      {"bottom edge", 0, 100, 100, -100, {50, -99}, {50, -92.8f}},
      {"inside", 0, 100, 100, -100, {50, 0}, {50, 2}},
      {"narrower than the view: its right edge", 0, 100, 20, -100, {5, 0}, {7.2f, 2}},
      {"lower than the view: its bottom edge", 0, 10, 100, 0, {50, 5}, {50, 7.2f}},
  };
  for (const Case& c : cases) {
    AutoFollowCamScript* r = rig();
    // The width and height fields hold the coordinates of the right and bottom edges, not lengths.
    r->m_map_x = c.left, r->m_map_y = c.top, r->m_map_width = c.right, r->m_map_heigth = c.bottom;
    engine::Object* t = tank(c.tank);
    announce(t);
    long_frame();
    EXPECT_NEAR(r->object().position().x, c.expected.x, 1e-4f) << c.what;
    EXPECT_NEAR(r->object().position().y, c.expected.y, 1e-4f) << c.what;
    engine::destroy(&r->object());
    engine::destroy(t);
    s.step();
  }
}

TEST_F(AutoFollowCam, LeftEdgeOfTheViewStopsExactlyOnTheMapEdge) {
  AutoFollowCamScript* r = rig();
  r->m_map_x = 0;
  announce(tank({1, 0}));
  long_frame();
  engine::Camera* cam = camera_of(r);
  EXPECT_NEAR(cam->screen_to_world({0, 540, 0}).x, 0, 1e-4f) << "the screen's left column shows x = 0";
}

TEST_F(AutoFollowCam, MapEdgesComeFromTheTileMapBuiltAfterTheRig) {
  AutoFollowCamScript* r = rig();  // names "/TileMap", which does not exist yet
  engine::Object* map = s.scene().create_object("TileMap");
  auto* states = map->add_component<TiledMapStates>();
  states->m_position_map = {-5, 40, 0};  // top-left corner
  states->m_width_map = 60;
  states->m_heigth_map = 30;
  // Far outside the map on both axes, so both limits apply at once. The edges are the corner plus
  // the width, -5 + 60 = 55, and the corner minus the height, 40 - 30 = 10.
  announce(tank({-100, -100}));
  long_frame();
  EXPECT_FLOAT_EQ(r->m_map_x, -5);
  EXPECT_FLOAT_EQ(r->m_map_y, 40);
  EXPECT_FLOAT_EQ(r->m_map_width, 55);
  EXPECT_FLOAT_EQ(r->m_map_heigth, 10);
  EXPECT_NEAR(r->object().position().x, -5 + 12.8f, 1e-4f) << "bottom-left corner of the map";
  EXPECT_NEAR(r->object().position().y, 10 + 7.2f, 1e-4f);
}

TEST_F(AutoFollowCam, PausedGameLeavesTheCameraStill) {
  // Both modes are tried because one player's rig eases towards the tank while two players' rigs
  // lock onto it.
  for (bool two_players : {false, true}) {
    Dravo::Constants::is_two_player = two_players;
    AutoFollowCamScript* r = rig();
    engine::Object* t = tank({3, 4});
    announce(t);
    s.step(5);
    const Vec3 before = r->object().position();
    rt.time().set_time_scale(0);
    // The tank moves during the pause, so a rig that ignored the time scale would be caught.
    t->set_position(Vec2{30, 30});
    s.step(20);
    EXPECT_EQ(r->object().position(), before) << "two players: " << two_players;
    rt.time().set_time_scale(1);
    s.step();
    EXPECT_NE(r->object().position(), before);
    engine::destroy(&r->object());
    engine::destroy(t);
    s.step();
  }
}

TEST_F(AutoFollowCam, DestroyedTankReadsAsEmptyAndTheRigStays) {
  AutoFollowCamScript* r = rig();
  engine::Object* t = tank({3, 4});
  announce(t);
  s.step(3);
  engine::destroy(t);
  s.step();
  EXPECT_EQ(r->Target(), nullptr);
  const Vec3 before = r->object().position();
  s.step(10);
  EXPECT_EQ(r->object().position(), before);
}

TEST_F(AutoFollowCam, TankWithoutAGunIsFollowedWithoutLeadingAndLoggedOnce) {
  capture_log();
  AutoFollowCamScript* r = rig();
  engine::Object* t = s.scene().create_object("bare");
  t->set_position(Vec2{3, 4});
  announce(t);
  // The second announcement would log the missing gun again if the message were not limited to
  // once.
  announce(t);
  long_frame();
  EXPECT_NEAR(r->object().position().x, 3, 1e-5f);
  EXPECT_NEAR(r->object().position().y, 4, 1e-5f);
  int lines = 0;
  for (auto& l : log) lines += l.find("turret/gun") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

TEST_F(AutoFollowCam, TwoPlayersShareTheScreenAndEachRigLocksOntoItsTank) {
  Dravo::Constants::is_two_player = true;
  AutoFollowCamScript* one = rig("Prefabs/Camera/CameraRig");
  AutoFollowCamScript* two = rig("Prefabs/Camera/CameraRig_2");
  ASSERT_TRUE(one && two);
  EXPECT_EQ(one->object().tag(), "Cam_1");
  EXPECT_EQ(two->object().tag(), "Cam_2");
  // 1.01 x 75 = 75.75 steps, which rounds to 76. The position grid stays at 1/75 even though this
  // view shows 90 pixels per unit.
  announce(tank({1.01f, 2}, 0, "tank_1"));
  announce_2(tank({40, -3}, 0, "tank_2"));
  s.step();

  engine::Camera* left = camera_of(one);
  engine::Camera* right = camera_of(two);
  EXPECT_EQ(left->pixel_rect(), (engine::ClipRect{0, 0, 960, 1080}));
  EXPECT_EQ(right->pixel_rect(), (engine::ClipRect{960, 0, 960, 1080}));
  EXPECT_NEAR(left->orthographic_size(), 6, 1e-5f) << "90 px per unit";
  EXPECT_NEAR(one->m_half_width, 960.0f / 90 / 2, 1e-4f);
  EXPECT_GT(right->m_depth, left->m_depth);
  // No smoothing, no look-ahead: the tank's position on the grid.
  EXPECT_NEAR(one->object().position().x, 76.0f / 75, 1e-6f);
  EXPECT_NEAR(one->object().position().y, 2, 1e-6f);
  EXPECT_NEAR(two->object().position().x, 40, 1e-6f);
  EXPECT_NEAR(two->object().position().y, -3, 1e-6f);
}

TEST_F(AutoFollowCam, OnePlayerGameSwitchesTheSecondRigOff) {
  AutoFollowCamScript* one = rig("Prefabs/Camera/CameraRig");
  AutoFollowCamScript* two = rig("Prefabs/Camera/CameraRig_2");
  s.step();
  EXPECT_FALSE(two->object().active_self());
  EXPECT_EQ(camera_of(one)->pixel_rect(), (engine::ClipRect{0, 0, 1920, 1080}));
  EXPECT_EQ(engine::Camera::main(rt), camera_of(one));
}

TEST_F(AutoFollowCam, FollowsTheTankThePlayerCreatorBuilds) {
  engine::Object* level = s.scene().create_object("Level");
  level->set_tag("Level");
  s.scene().create_object("Player", level);
  AutoFollowCamScript* r = rig();
  engine::Object* spawn = s.scene().create_object("creator");
  // Kept inactive until it is placed, because a component's creation hook runs as soon as its
  // object is active.
  spawn->set_active(false);
  spawn->set_position(Vec2{4, 5});
  spawn->add_component<PlayerCreator>();
  spawn->set_active(true);
  s.step();
  ASSERT_TRUE(r->Target());
  EXPECT_EQ(r->Target()->name(), "Tank_1");
  EXPECT_TRUE(r->m_gun_transform.get()) << "the tank's turret/gun leads the view";
  EXPECT_TRUE(r->m_target_rigidbody.get());
}

}  // namespace
