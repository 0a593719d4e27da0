// Tanks pushed at an angle into a wall slide along it instead of sticking to it.
#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "game/tank/tank_controller_script.h"
#include "support/scenario.h"

namespace {

TEST(WallSlide, ATankDrivenDiagonallyIntoAWallKeepsMoreThanHalfItsSpeedAlongIt) {
  for (const char* prefab : {"Prefabs/Tank/Player/Tank_1", "Prefabs/Tank/Player/Tank_4", "Prefabs/Tank/Player/Tank_8"}) {
    test::Scenario s;
    engine::LoadErrors errors;
    auto t = s.runtime().assets().load_template(prefab, errors);
    ASSERT_TRUE(t) << prefab;
    engine::InstantiateOptions at;
    at.set_transform = true;
    engine::Object* tank = engine::instantiate(*t, s.scene(), at);
    // A wall built like the map's: several boxes side by side, seams included, north of the tank.
    for (int i = -4; i <= 12; ++i) {
      engine::Object* box = s.scene().create_object("wall");
      box->set_position(engine::Vec2{float(i) * 2 + 1, 1.5f});
      box->add_component<engine::BoxCollider>()->set_size({2, 1});
    }
    auto* body = tank->get_component<engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    ASSERT_NE(tank->get_component<TankControllerScript>(), nullptr);
    s.step();
    // Top speed: straight ahead in the open, to the east.
    s.hold("Horizontal", 1);
    s.step_seconds(1.5);
    const float top_speed = body->velocity().length();
    ASSERT_GT(top_speed, 1.0f) << prefab;
    // Then north-east: into the wall and along it.
    s.hold("Vertical", 1);
    s.step_seconds(2);
    const float along = body->velocity().x;
    EXPECT_GT(along, 0.5f * top_speed) << prefab << ": stuck against the wall (top speed " << top_speed << ")";
    EXPECT_LT(tank->position().y, 1.0f) << prefab << ": went through the wall";
    s.hold("Horizontal", 0);
    s.hold("Vertical", 0);
  }
}

}  // namespace
