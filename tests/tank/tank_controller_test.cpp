/*
 * Drives a tank controller with scripted input in a simulated scene and checks movement, turret
 * aim, firing and sight. The fixture builds a tank with a turret under it and a gun under that.
 * Each scene test then holds or presses named inputs, advances the scenario by frames or seconds,
 * and reads back positions, rotations, shots or the current target. Held input stays in force
 * until it is changed, so an axis is zeroed before the next one is measured. The angle helpers are
 * tested first, without a scene.
 */
#include <gtest/gtest.h>

#include "engine/core/layers.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "game/tank/player_stats_script.h"
#include "game/tank/tank_controller_script.h"
#include "game/weapons/abstract_gun_script.h"
#include "support/scenario.h"

namespace {

// Counts calls instead of firing, so shots can be compared directly with frames stepped.
struct CountingGun : AbstractGunScript {
  int shots = 0;
  void Shoot() override { ++shots; }
};

// Angles run counter-clockwise from straight up, so left is 90 and right is 270. A zero vector
// gives 0 rather than an undefined angle.
TEST(TankAngles, RotationOntoAndStepTowardGoal) {
  struct Case {
    engine::Vec2 v;
    float degrees;
  } cases[] = {{{0, 1}, 0}, {{-1, 0}, 90}, {{0, -1}, 180}, {{1, 0}, 270}, {{0, 0}, 0}};
  for (auto& c : cases) EXPECT_NEAR(engine::rotation_onto(c.v), c.degrees, 1e-3) << c.v.x << "," << c.v.y;
  EXPECT_FLOAT_EQ(engine::step_angle_toward(10, 50, 5), 15);
  // Going up from 350 to 10 takes 20 degrees and going down takes 340, so the 5 degree step goes
  // up to 355.
  EXPECT_FLOAT_EQ(engine::step_angle_toward(350, 10, 5), 355) << "the shorter way round";
  EXPECT_FLOAT_EQ(engine::step_angle_toward(10, 12, 5), 12) << "ends on the goal";
}

struct TankWorld : ::testing::Test {
  test::Scenario s;
  engine::Object* tank = nullptr;
  engine::Object* turret = nullptr;
  TankControllerScript* controller = nullptr;
  CountingGun* gun = nullptr;

  void SetUp() override {
    tank = s.scene().create_object("tank");
    tank->set_layer(engine::layer_index("Player"));
    // The tank stays inactive until its fields, turret and gun are in place, so activation finds a
    // complete tank.
    tank->set_active(false);
    auto* rb = tank->add_component<engine::Rigidbody>();
    // Mass, drag and BaseSpeed together fix the terminal speed; changing one moves the distance
    // bounds in the driving test.
    rb->set_mass(40);
    rb->set_linear_drag(5);
    rb->set_freeze_rotation(true);
    tank->add_component<engine::CircleCollider>()->set_radius(0.45f);
    tank->add_component<PlayerStatsScript>();
    controller = tank->add_component<TankControllerScript>();
    controller->BaseSpeed = 700;
    controller->RotateTurretSpeed = 100;
    turret = s.scene().create_object("turret", tank);
    gun = s.scene().create_object("gun", turret)->add_component<CountingGun>();
    tank->set_active(true);
    s.step();
  }

  engine::Object* box(const char* name, engine::Vec2 at, const char* layer, const char* tag = "Untagged") {
    engine::Object* o = s.scene().create_object(name);
    o->set_layer(engine::layer_index(layer));
    o->set_tag(tag);
    o->set_position(at);
    o->add_component<engine::BoxCollider>()->set_size({1, 1});
    return o;
  }
};

TEST_F(TankWorld, HoldingForwardDrivesUpAndSidewaysTurnsTheHull) {
  s.hold("Vertical", 1);
  s.step_seconds(2);
  engine::Vec3 p = tank->position();
  EXPECT_GT(p.y, 4.0f) << "quick to start: terminal speed is 700 / (40 * 5) = 3.5 units per second";
  // Two seconds at 3.5 units per second would cover 7 units, and the bound leaves a little slack
  // above that.
  EXPECT_LT(p.y, 7.5f);
  EXPECT_NEAR(p.x, 0, 0.05f);
  s.hold("Vertical", 0);
  s.hold("Horizontal", 1);
  s.step_seconds(1);
  EXPECT_NEAR(tank->rotation(), 270, 1.0f) << "turns toward the stick at BaseRotation";
  s.hold("Horizontal", 0);
  s.step_seconds(1);
  float stopped_at = tank->position().x;
  s.step_seconds(1);
  EXPECT_NEAR(tank->position().x, stopped_at, 0.05f) << "no ice-skating once the stick is let go";
}

TEST_F(TankWorld, SlightTurretStickTurnsAtATenthAndLettingGoKeepsTheAim) {
  s.hold("HTurret", -0.3f);  // goal: 90 degrees, stick length 0.3 < 0.6
  s.step_seconds(1);
  EXPECT_NEAR(turret->rotation(), 10.0f, 0.5f) << "0.1 x 100 degrees per second";
  s.hold("HTurret", -1);
  s.step_seconds(0.5);
  float aim = turret->rotation();
  // Half a second at the full 100 degrees per second adds 50 to the 10 already turned.
  EXPECT_NEAR(aim, 60.0f, 1.0f);
  // A centred stick is a zero vector, which rotation_onto maps to 0; taken as a goal, it would
  // swing the turret off its aim.
  s.hold("HTurret", 0);
  s.step_seconds(0.5);
  EXPECT_NEAR(turret->rotation(), aim, 0.01f);
}

TEST_F(TankWorld, FireHeldShootsEveryFrame) {
  s.press("Fire1");
  s.step(5);
  EXPECT_EQ(gun->shots, 5);
  s.release("Fire1");
  s.step(5);
  EXPECT_EQ(gun->shots, 5);
}

TEST_F(TankWorld, SightRaysSeeTheNearerOfEnemyAndWall) {
  engine::Object* enemy = box("enemy", {0, 6}, "Enemy", "Enemy");
  engine::Object* wall = box("wall", {0, 3}, "Default");
  s.step();
  EXPECT_EQ(controller->sight_ray({0, 1}), nullptr) << "the wall is nearer";
  EXPECT_FALSE(controller->find_enemy());
  // Now the wall stands behind the enemy at y 6, so the same ray meets the enemy first.
  wall->set_position(engine::Vec2{0, 8});
  s.step();
  EXPECT_EQ(controller->sight_ray({0, 1}), enemy);
  box("river", {0, 2}, "Water");
  s.step();
  EXPECT_EQ(controller->sight_ray({0, 1}), enemy) << "sight passes over water";
  EXPECT_TRUE(controller->find_enemy());
  EXPECT_EQ(controller->m_enemy_target.get(), enemy);
}

TEST_F(TankWorld, AutoAimKeepsTheTurretOnATargetAndDropsItBehindCover) {
  engine::Object* enemy = box("enemy", {-5, 0}, "Enemy", "Enemy");
  s.press("AShot1");
  s.step(5);
  EXPECT_EQ(controller->m_enemy_target.get(), enemy);
  EXPECT_NEAR(turret->rotation(), 90, 0.5f);
  // The cover spans x -3 to -2, between the tank at 0 and the enemy's near face at -4.5.
  box("cover", {-2.5f, 0}, "Default");
  s.step(5);
  EXPECT_FALSE(controller->is_enemy_finded) << "the re-check along the turret hits the cover";
}

}  // namespace
