// The steered rocket: turns towards the point it was given at its turn rate, ends once however
// many things it touches in one step, and hurts only through its blast.
#include <cmath>

#include "explosives_fixture.h"
#include "game/projectiles/bullet_script.h"
#include "game/projectiles/rocket_script_v2.h"

namespace {

using Dravo::TypeDamage;
using Dravo::TypeObjectDamage;

struct RocketV2 : test::ExplosivesWorld {
  // A rocket facing up; without a body it only turns, so the geometry stays exact.
  RocketScriptV2* rocket(engine::Vec2 at, bool with_body) {
    engine::Object* o = test::inactive_object(s.scene(), "RocketV2", at);
    o->set_layer(engine::layer_index("Bullet"));
    if (with_body) {
      o->add_component<engine::Rigidbody>()->set_linear_drag(0);
      o->add_component<engine::CircleCollider>()->set_radius(0.1f);
    }
    auto* r = o->add_component<RocketScriptV2>();
    r->AnimExplosion = {"Prefabs/Tank/Explosion"};
    r->m_damage_object = TypeObjectDamage::ENEMY;
    r->m_damage = 25;
    o->set_active(true);
    return r;
  }
  // A rocket built outside the pool is destroyed when it ends; only its handle may be read then.
  static bool ended(const engine::Weak<engine::Object>& rocket) {
    engine::Object* o = rocket.get();
    return !o || !o->active_self() || o->destroy_pending();
  }
};

TEST_F(RocketV2, TurnsTowardsTheGivenPointNotWhereTheTargetObjectIs) {
  RocketScriptV2* r = rocket({0, 0}, false);
  r->m_rotate_rocket = 90;
  engine::Object* decoy = s.scene().create_object("decoy");
  decoy->set_position(engine::Vec2{-5, 0});
  s.step();
  r->set_TargetPos({5, 0, 0});
  s.step_seconds(0.5);
  EXPECT_NEAR(r->object().rotation(), 0, 1e-3) << "no steering before a target is set";
  r->set_TargetTransform(decoy);
  s.step_seconds(0.5);
  EXPECT_NEAR(r->object().rotation(), 315, 1.6) << "90 degrees a second, clockwise to the right";
  s.step_seconds(1.5);
  EXPECT_NEAR(r->object().rotation(), 270, 1e-3) << "settles on the point without overshooting";
}

TEST_F(RocketV2, SpeedsUpFromTwoAndBlowsUpWhenItsTimeIsOver) {
  RocketScriptV2* r = rocket({0, 0}, true);
  EXPECT_FLOAT_EQ(r->m_curr_speed, RocketScriptV2::kStartSpeed);
  engine::Weak<engine::Object> handle = r->object().handle();
  s.step_seconds(3.9);
  EXPECT_GT(r->m_curr_speed, 14.0f);
  EXPECT_GT(r->object().position().y, 1.0f) << "pushed along its heading";
  EXPECT_FALSE(ended(handle));
  s.step_seconds(0.2);
  EXPECT_TRUE(ended(handle));
  EXPECT_EQ(spawned("Prefabs/Tank/Explosion"), 1);
}

// Two things touched in the same physics step: the projectile ends on the first and the
// second contact is skipped.
TEST_F(RocketV2, AProjectileEndsExactlyOnceWhenTwoContactsComeInOneStep) {
  test::Hits left, right;
  wall("left", {-0.55f, 0.6f}, left);
  wall("right", {0.55f, 0.6f}, right);
  engine::Weak<engine::Object> handle = rocket({0, 0.3f}, true)->object().handle();  // touching both
  int64_t shakes_before = shakes();
  s.step_seconds(0.5);
  EXPECT_TRUE(ended(handle));
  EXPECT_EQ(shakes() - shakes_before, 1);
  EXPECT_EQ(spawned("Prefabs/Tank/Explosion"), 1);
  ASSERT_EQ(left.damage.size(), 1u) << "one blast";
  ASSERT_EQ(right.damage.size(), 1u) << "one blast";
  EXPECT_FLOAT_EQ(left.damage[0], 25) << "the full damage, no falloff";
  EXPECT_EQ(left.classes[0], TypeObjectDamage::ENEMY);

  test::Hits a, b;
  wall("a", {9.45f, 0}, a, {1, 0.3f});
  wall("b", {10.55f, 0}, b, {1, 0.3f});
  engine::Object* bullet = pool().spawn("Prefabs/Tank/Bullet", engine::Vec2{10, 0}, 0);
  ASSERT_NE(bullet, nullptr);
  bullet->get_component<BulletScript>()->m_damage_object = TypeObjectDamage::ENEMY;
  int64_t bullet_shakes = shakes();
  s.step_seconds(0.5);
  EXPECT_FALSE(bullet->active_self());
  EXPECT_EQ(a.damage.size() + b.damage.size(), 1u) << "the direct hit lands on one wall only";
  EXPECT_LE(shakes() - bullet_shakes, 1);
}

}  // namespace
