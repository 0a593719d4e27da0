#pragma once
// A bare tank body in an empty headless scene: a rigid body without drag, two track sprites,
// and whichever cosmetic parts a test adds before it comes alive.
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/pool/object_pool.h"
#include "engine/render/sprite_renderer.h"
#include "support/scenario.h"

namespace test {

struct TankBody : ::testing::Test {
  Scenario s;
  engine::Object* tank = nullptr;
  engine::Rigidbody* rb = nullptr;

  // Inactive until go(); the parts are added in between.
  engine::Object* make_tank(const char* tag = "Player") {
    tank = s.scene().create_object("tank");
    tank->set_active(false);
    tank->set_tag(tag);
    rb = tank->add_component<engine::Rigidbody>();
    rb->set_linear_drag(0);
    rb->set_angular_drag(0);
    tank->add_component<engine::CircleCollider>()->set_radius(0.45f);
    for (const char* side : {"left", "right"}) {
      engine::Object* track = s.scene().create_object(side, tank);
      track->add_component<engine::SpriteRenderer>()->set_sprite("Sprites/Tank/Player_1/track_left");
    }
    return tank;
  }
  void go() {
    tank->set_active(true);
    s.step();
  }
  float offset(const char* side) {
    return tank->find(side)->get_component<engine::SpriteRenderer>()->texture_offset().y;
  }
};

}  // namespace test
