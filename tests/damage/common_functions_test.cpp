/*
 * Sets off blasts at the origin among small circular targets on the x axis, and checks who is
 * hurt, by how much and who is pushed. Each target reports its hits to a Hits recorder, so an
 * empty list means that the blast never reached it.
 */
#include <gtest/gtest.h>

#include "damage_probes.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/rigidbody.h"
#include "game/damage/common_functions.h"
#include "support/scenario.h"

using Dravo::TypeObjectDamage;

namespace {

struct ExplosionTest : ::testing::Test {
  test::Scenario s;

  // A hurtable body of radius 0.1 at x on the x axis.
  DamageScript* target(const char* name, float x, test::Hits& hits, bool with_body = false) {
    engine::Object* o = test::inactive_object(s.scene(), name, {x, 0});
    if (with_body) {
      auto* rb = o->add_component<engine::Rigidbody>();
      rb->set_mass(1);
    }
    o->add_component<engine::CircleCollider>()->set_radius(0.1f);
    auto* ds = o->add_component<DamageScript>();
    o->set_active(true);
    // The listener keeps a pointer to hits, so the recorder must stay alive and in place as long
    // as damage can arrive.
    hits.listen(*ds);
    return ds;
  }
};

TEST_F(ExplosionTest, DamageFallsOffWithDistanceAndAnEdgeTouchStillHurtsOne) {
  test::Hits near, edge, outside;
  target("near", 0.5f, near);
  target("edge", 2.05f, edge);  // centre outside, collider reaching in
  target("outside", 2.5f, outside);
  s.step();
  // Damage falls in a straight line to the rim: at 0.5 of radius 2 it is 40 * (1 - 0.25) = 30. The
  // edge target's centre lies past the rim, but its collider reaches in to 1.95, so it takes the
  // minimum of 1.
  CommonFunctions::ExplosionDamageAndForceALL(s.runtime(), 0, {0, 0, 0}, 2, 40, TypeObjectDamage::ALL);
  ASSERT_EQ(near.damage.size(), 1u);
  EXPECT_FLOAT_EQ(near.damage[0], 30);
  EXPECT_EQ(near.classes[0], TypeObjectDamage::ALL);
  ASSERT_EQ(edge.damage.size(), 1u);
  EXPECT_FLOAT_EQ(edge.damage[0], 1);
  EXPECT_TRUE(outside.damage.empty());
}

TEST_F(ExplosionTest, ARadiusOfZeroOrLessReachesNothing) {
  test::Hits hits;
  target("at_centre", 0, hits);
  s.step();
  for (float r : {0.0f, -1.0f}) CommonFunctions::ExplosionDamageAndForceALL(s.runtime(), 100, {0, 0, 0}, r, 40, TypeObjectDamage::ALL);
  EXPECT_TRUE(hits.damage.empty());
}

TEST_F(ExplosionTest, BodiesArePushedAwayAndTheForceOnlyVariantHurtsNobody) {
  test::Hits hits;
  DamageScript* ds = target("pushed", 1, hits, true);
  s.step();
  CommonFunctions::ExplosionForceALL(s.runtime(), 500, {0, 0, 0}, 2);
  // The push shows up as velocity only once a physics step has run.
  s.step();
  auto* rb = ds->object().get_component<engine::Rigidbody>();
  EXPECT_GT(rb->velocity().x, 0.1f) << "pushed away from the blast";
  EXPECT_NEAR(rb->velocity().y, 0, 1e-4f);
  EXPECT_TRUE(hits.damage.empty());
}

}  // namespace
