#pragma once
// A headless game on a 1920 x 1080 screen with the camera rigs of the game's templates and
// stand-in tanks (a hull with a "turret/gun" child), for the camera tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/events/messenger.h"
#include "engine/render/camera.h"
#include "engine/render/render_context.h"
#include "game/camera/auto_follow_cam_script.h"
#include "game/core/constants.h"
#include "game/core/game_events.h"
#include "support/scenario.h"

namespace camera_test {

class CameraTest : public ::testing::Test {
 protected:
  CameraTest() { engine::RenderContext::of(rt).set_screen_size(1920, 1080); }
  ~CameraTest() override { engine::set_log_sink(previous_sink_); }

  // A rig from its template; settings may still be changed until the next step starts it.
  AutoFollowCamScript* rig(const std::string& path = "Prefabs/Camera/CameraRig", engine::Vec2 at = {}) {
    auto t = rt.assets().load_template(path);
    EXPECT_TRUE(t) << path;
    if (!t) return nullptr;
    engine::InstantiateOptions options;
    options.set_transform = true;
    options.position = engine::Vec3(at, 0);
    engine::Object* o = engine::instantiate(*t, s.scene(), options);
    return o ? o->get_component<AutoFollowCamScript>() : nullptr;
  }

  // A tank at `at` whose turret may be turned (degrees, counter-clockwise from the hull).
  engine::Object* tank(engine::Vec2 at, float turret_degrees = 0, const std::string& name = "tank") {
    engine::Object* hull = s.scene().create_object(name);
    hull->set_position(at);
    engine::Object* turret = s.scene().create_object("turret", hull);
    turret->set_local_rotation(turret_degrees);
    engine::Object* gun = s.scene().create_object("gun", turret);
    gun->set_local_position({0, 0.5f, 0});
    return hull;
  }

  void announce(engine::Object* t) { rt.messenger().broadcast(GameEvents::SetTrsfToCam, t); }
  void announce_2(engine::Object* t) { rt.messenger().broadcast(GameEvents::SetTrsfToCam_2, t); }

  static engine::Camera* camera_of(AutoFollowCamScript* r) {
    engine::Object* o = r->object().find("Pivot/Main Camera");
    return o ? o->get_component<engine::Camera>() : nullptr;
  }

  // One frame that lasts long enough for the follow to arrive (5 per second x 0.2 s).
  void long_frame() { rt.tick(200000); }

  // Also forgets what was logged once before, so each test hears its own lines.
  void capture_log() {
    engine::reset_log_once();
    previous_sink_ = engine::set_log_sink([this](std::string_view l) { log.emplace_back(l); });
  }

  test::Scenario s;
  engine::Runtime& rt = s.runtime();
  std::vector<std::string> log;

 private:
  engine::LogSink previous_sink_;
};

}  // namespace camera_test
