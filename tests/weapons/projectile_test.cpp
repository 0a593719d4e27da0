// Projectiles as the guns use them: a bullet that hits, rolls, reports and goes back to the
// pool; the laser beam that hits the first thing of the other side.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/layers.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "game/core/game_events.h"
#include "game/damage/damage_script.h"
#include "game/projectiles/bullet_script.h"
#include "game/projectiles/laser_script.h"
#include "game/weapons/gun_r300.h"
#include "game/weapons/gun_saw_script.h"
#include "game/weapons/gun_script.h"
#include "game/weapons/laser_gun_script.h"
#include "gun_fixture.h"

namespace {

// Fires projectiles among boxes placed in the scene and checks what they hit, what damage they
// deliver and when they leave. Hurtable targets carry a DamageScript whose delegate appends to
// hits, so a test triggers a gun, steps the scene and reads hits next to live() and the spawn
// counts. A gun stands at the origin facing up the y axis unless placed elsewhere. hits is shared
// by all targets of a test and records no name, so tests tell targets apart by the number of hits,
// their type or the beam's end point.
struct Hit {
  float damage;
  Dravo::TypeObjectDamage target;
  Dravo::TypeDamage type;
};

struct Projectiles : test::GunWorld {
  std::vector<Hit> hits;

  engine::Object* wall(const char* name, engine::Vec2 at, const char* layer, bool hurtable) {
    engine::Object* o = s.scene().create_object(name);
    o->set_layer(engine::layer_index(layer));
    o->set_position(at);
    // The box is centred on the object, so a wall at y = 3 has its near face at 2.5.
    o->add_component<engine::BoxCollider>()->set_size({2, 1});
    // Without a DamageScript the wall is still an obstacle but reports nothing to hits.
    if (hurtable) {
      auto* ds = o->add_component<DamageScript>();
      ds->add_DelegateOnDamage([this](float d, Dravo::TypeObjectDamage t, Dravo::TypeDamage td) { hits.push_back({d, t, td}); });
    }
    return o;
  }

  // A hurtable body whose only collider sits on a child (a boss part, a turret plate).
  engine::Object* body_with_child_collider(const char* name, engine::Vec2 at) {
    engine::Object* o = s.scene().create_object(name);
    o->set_layer(engine::layer_index("Enemy"));
    o->set_position(at);
    o->add_component<engine::Rigidbody>()->set_body_type(engine::BodyType::Kinematic);
    // The receiver sits on the body while the collider is on the plate, so a hit must be passed up
    // from the child to be recorded.
    auto* ds = o->add_component<DamageScript>();
    ds->add_DelegateOnDamage([this](float d, Dravo::TypeObjectDamage t, Dravo::TypeDamage td) { hits.push_back({d, t, td}); });
    engine::Object* plate = s.scene().create_object("plate", o);
    plate->set_layer(engine::layer_index("Enemy"));
    plate->add_component<engine::BoxCollider>()->set_size({2, 1});
    return o;
  }
};

TEST_F(Projectiles, HitsOnAChildColliderReachTheBodysDamageReceiver) {
  body_with_child_collider("boss", {0, 3});
  auto* gun = make_gun<GunScript>(0.8f);
  gun->Bullet = {"Prefabs/Tank/Bullet"};
  activate();
  gun->Shoot();
  s.step_seconds(0.5);
  EXPECT_EQ(hits.size(), 1u) << "the bullet";
  EXPECT_TRUE(live("Bullet").empty());

  hits.clear();
  // make_gun() repoints gun_object, so activate() now wakes the laser; the first gun stays in the
  // scene but is not triggered again.
  auto* laser = make_gun<LaserGunScript>(0.9f, {0, -1});
  laser->Bullet = {"Prefabs/Tank/Laser"};
  activate();
  laser->Shoot();
  s.step();
  EXPECT_EQ(hits.size(), 1u) << "the laser";
}

TEST_F(Projectiles, BulletHurtsWhatItHitsShakesAndReturnsToThePool) {
  wall("target", {0, 3}, "Enemy", true);
  auto* gun = make_gun<GunScript>(0.8f);
  gun->Bullet = {"Prefabs/Tank/Bullet"};
  gun->set_Damage(20);
  activate();
  // Taken before the shot, since the count is a running total and the test needs the difference of
  // one.
  int64_t shakes = s.runtime().messenger().broadcast_count("BM");
  gun->Shoot();
  ASSERT_EQ(live("Bullet").size(), 1u);
  s.step_seconds(0.5);  // 10 units a second, 2.5 units to go
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_GE(hits[0].damage, 14.0f);
  EXPECT_LE(hits[0].damage, 40.0f) << "twice the damage on the rare critical roll";
  EXPECT_EQ(hits[0].target, Dravo::TypeObjectDamage::ENEMY);
  EXPECT_EQ(hits[0].type, Dravo::TypeDamage::PHYSICAL);
  EXPECT_EQ(s.runtime().messenger().broadcast_count("BM"), shakes + 1);
  EXPECT_TRUE(live("Bullet").empty());
  EXPECT_GE(s.runtime().pool().idle_count("Prefabs/Tank/Bullet"), 1);
}

TEST_F(Projectiles, BulletThatHitsNothingEndsAfterItsLifetime) {
  auto* gun = make_gun<GunScript>(0.8f);
  gun->Bullet = {"Prefabs/Tank/Bullet"};
  activate();
  gun->Shoot();
  s.step_seconds(1.1);
  EXPECT_EQ(live("Bullet").size(), 1u) << "lives 1.2 s";
  s.step_seconds(0.2);
  EXPECT_TRUE(live("Bullet").empty());
  EXPECT_TRUE(hits.empty());
}

TEST_F(Projectiles, RollStaysBetweenMinimumAndMaximumWithARareDouble) {
  auto* gun = make_gun<GunScript>(0.8f);
  gun->Bullet = {"Prefabs/Tank/Bullet"};
  gun->set_Damage(10);
  activate();
  gun->Shoot();
  // The bullet serves only for its roll; no frame runs during the loop, so it stays live
  // throughout.
  auto* bullet = live("Bullet")[0]->get_component<BulletScript>();
  int doubled = 0;
  for (int i = 0; i < 5000; ++i) {
    float d = bullet->roll_damage();
    ASSERT_GE(d, 7.0f);
    ASSERT_LE(d, 20.0f);
    doubled += d > 10.0f;
  }
  // 5000 rolls at 1 in 200 give about 25, so the limits of 5 and 100 leave wide room for chance.
  EXPECT_GT(doubled, 5) << "about 1 in 200 rolls lands above the plain maximum";
  EXPECT_LT(doubled, 100);
}

TEST_F(Projectiles, SawDiscBouncesOffWallsAndLeavesSparks) {
  wall("wall", {0, 2}, "Default", false);
  auto* gun = make_gun<GunSawScript>(0.7f);
  gun->Bullet = {"Prefabs/Tank/SawDisc"};
  activate();
  gun->Shoot();
  s.step_seconds(0.5);
  auto discs = live("SawDisc");
  ASSERT_EQ(discs.size(), 1u) << "survives the wall";
  EXPECT_LT(discs[0]->get_component<engine::Rigidbody>()->velocity().y, 0) << "and comes back";
  EXPECT_GE(spawned("Prefabs/Tank/Sparks"), 1);
}

TEST_F(Projectiles, LaserPassesItsOwnSideAndHitsTheFirstEnemy) {
  // The friend stands nearest and can be hurt, so a beam that failed to pass it would show up as a
  // wrong hit or a shorter end point.
  wall("friend", {0, 2}, "Player", true);
  wall("enemy", {0, 5}, "Enemy", true);
  wall("far enemy", {0, 8}, "Enemy", true);
  auto* gun = make_gun<LaserGunScript>(0.9f);
  gun->Bullet = {"Prefabs/Tank/Laser"};
  gun->set_Damage(90);
  activate();
  gun->Shoot();
  s.step();
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_GE(hits[0].damage, 63.0f);
  EXPECT_LE(hits[0].damage, 90.0f);
  EXPECT_EQ(hits[0].type, Dravo::TypeDamage::PLASMA);
  auto beams = live("Laser");
  ASSERT_EQ(beams.size(), 1u);
  // The enemy's centre at 5 less half the box height of 1 gives 4.5.
  EXPECT_NEAR(beams[0]->get_component<LaserScript>()->end_point().y, 4.5f, 0.01f) << "the near face of the enemy";
  EXPECT_EQ(spawned("Prefabs/Tank/LaserImpact"), 1);
  s.step_seconds(0.5);
  EXPECT_TRUE(live("Laser").empty()) << "the beam fades and goes back to the pool";
}

TEST_F(Projectiles, RocketTurnsOntoAVisibleEnemyAndHitsBelowItsMaximum) {
  engine::Object* enemy = wall("enemy", {3, 5}, "Enemy", true);
  // The small box spans x from 2.7 to 3.3, so a rocket flying straight up along x = 0 cannot touch
  // it.
  enemy->get_component<engine::BoxCollider>()->set_size({0.6f, 0.6f});
  auto* gun = make_gun<GunR300>(0.6f);
  gun->m_bullet_rocket = {"Prefabs/Tank/Rocket"};
  gun->set_Damage(2);  // rocket 10, minimum 7
  activate();
  gun->Shoot();
  for (int i = 0; i < 180 && hits.empty(); ++i) s.step();
  ASSERT_EQ(hits.size(), 1u) << "off the rocket's first heading, yet reached";
  EXPECT_GE(hits[0].damage, 7.0f);
  EXPECT_LE(hits[0].damage, 9.0f) << "whole numbers below the maximum";
  // Casting to int and back would change a number with a fraction, so equality shows a whole roll.
  EXPECT_EQ(hits[0].damage, float(int(hits[0].damage)));
  EXPECT_EQ(hits[0].type, Dravo::TypeDamage::PHYSICAL);
  EXPECT_TRUE(live("Rocket").empty());
}

TEST_F(Projectiles, RocketWithNoTargetFliesStraightAndEndsWithItsLifetime) {
  wall("hidden", {6, 0.5f}, "Enemy", true);
  // The cover reaches from y = -14.5 to 15.5 at x = 3, so it cuts the line from the rocket's path
  // to the hidden enemy over that whole height.
  wall("cover", {3, 0.5f}, "Default", false)->get_component<engine::BoxCollider>()->set_size({0.5f, 30});
  wall("out of reach", {-12, 0}, "Enemy", true);
  auto* gun = make_gun<GunR300>(0.6f);
  gun->m_bullet_rocket = {"Prefabs/Tank/Rocket"};
  activate();
  gun->Shoot();
  // Sampled late in the flight, so that even a slight turn has had time to carry the rocket off x
  // = 0.
  s.step_seconds(2.9);
  auto rockets = live("Rocket");
  ASSERT_EQ(rockets.size(), 1u);
  EXPECT_NEAR(rockets[0]->position().x, 0, 0.05f) << "no turn towards an enemy behind cover or out of reach";
  s.step_seconds(0.2);
  EXPECT_TRUE(live("Rocket").empty());
  EXPECT_TRUE(hits.empty());
}

}  // namespace
