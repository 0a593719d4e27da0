/*
 * Checks the two sensors that turn camera movement into state changes: one reacts to the rig's
 * bounds box overlapping a trigger, the other to a drawable coming into view. Each test collects
 * the reported states in a list, moves the camera across an edge and runs frames. Comparing the
 * whole list also catches repeated or misordered reports.
 */
#include <gtest/gtest.h>

#include <vector>

#include "camera/camera_test_support.h"
#include "engine/core/layers.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/drawable.h"
#include "game/camera/test_camera_bounds.h"
#include "game/camera/test_camera_visible.h"

namespace {

using engine::Vec2;

struct CameraSensors : camera_test::CameraTest {};

// A drawable one unit square around its object, drawing nothing.
class Square : public engine::Drawable {
  TREADFIRE_COMPONENT(Square)
 public:
  // Gives the visibility check a box to work with: at x = 20 the square spans 19.5 to 20.5.
  bool world_bounds(engine::WorldBounds& out) override {
    Vec2 p = object().position().xy();
    out = {p - Vec2{0.5f, 0.5f}, p + Vec2{0.5f, 0.5f}};
    return true;
  }
  engine::TextureHandle sort_texture() override { return {}; }
  void draw(engine::DrawContext&) override {}
};

TEST_F(CameraSensors, BoundsSensorHearsTheRigsBoundsBoxEnterAndLeave) {
  engine::physics(rt);
  AutoFollowCamScript* r = rig("Prefabs/Camera/CameraRig", {-100, 0});
  engine::Object* zone = s.scene().create_object("building_zone");
  zone->set_layer(engine::layer_index("Trigger"));
  auto* box = zone->add_component<engine::BoxCollider>();
  box->set_size({1, 1});
  box->set_trigger(true);
  auto* sensor = zone->add_component<TestCameraBounds>();
  std::vector<TestCameraBounds::State> heard;
  TestCameraBounds::CurentStateDelegate listener = [&](TestCameraBounds::State st) { heard.push_back(st); };
  engine::CallbackId id = sensor->DelegateStateChanged.add(listener);

  rt.tick(engine::Time::kFixedStepUs);  // the box is 30.6 wide: 15.3 from the rig to its side
  EXPECT_TRUE(heard.empty());
  // The box's right side is now at -15 + 15.3 = 0.3, inside the zone, which spans -0.5 to 0.5.
  r->object().set_position(Vec2{-15, 0});
  rt.tick(engine::Time::kFixedStepUs);
  rt.tick(engine::Time::kFixedStepUs);
  EXPECT_EQ(heard, (std::vector<TestCameraBounds::State>{TestCameraBounds::State::ENTER}));
  // One unit back puts that side at -0.7, just clear of the zone.
  r->object().set_position(Vec2{-16, 0});
  rt.tick(engine::Time::kFixedStepUs);
  EXPECT_EQ(heard, (std::vector{TestCameraBounds::State::ENTER, TestCameraBounds::State::EXIT}));

  sensor->DelegateStateChanged.remove(id);
  // Overlaps the zone again, so a listener that was still attached would record a third state.
  r->object().set_position(Vec2{0, 0});
  rt.tick(engine::Time::kFixedStepUs);
  EXPECT_EQ(heard.size(), 2u);
}

TEST_F(CameraSensors, VisibleSensorReportsComingOnAndLeavingTheScreenWhileEnabled) {
  using SV = TestCameraVisible::StateVisible;
  engine::Object* cam = s.scene().create_object("cam");
  cam->add_component<engine::Camera>()->set_orthographic_size(5);  // 17.8 x 10 units
  engine::Object* turret = s.scene().create_object("turret");
  turret->set_position(Vec2{20, 0});
  turret->add_component<Square>();
  auto* sensor = turret->add_component<TestCameraVisible>();
  std::vector<SV> heard;
  sensor->DelegateStateVisibleChanged.add([&](SV st) { heard.push_back(st); });
  EXPECT_TRUE(sensor->m_is_enable);

  s.step();
  EXPECT_TRUE(heard.empty());
  // The view reaches about 8.9 units to each side, so from x = 15 it covers 6.1 to 23.9 and takes
  // in the square; from 0 it ended well short.
  cam->set_position(Vec2{15, 0});
  s.step(2);
  EXPECT_EQ(heard, (std::vector{SV::ENTER}));
  cam->set_position(Vec2{0, 0});
  s.step();
  EXPECT_EQ(heard, (std::vector{SV::ENTER, SV::EXIT}));

  sensor->set_enabled(false);
  EXPECT_FALSE(sensor->m_is_enable);
  cam->set_position(Vec2{20, 0});
  s.step();
  EXPECT_EQ(heard.size(), 2u) << "nothing while disabled";
  // The camera came over the turret while the sensor was off; the entry is reported once it is on
  // again.
  sensor->set_enabled(true);
  s.step();
  EXPECT_EQ(heard, (std::vector{SV::ENTER, SV::EXIT, SV::ENTER}));
}

}  // namespace
