/*
 * Checks how a damage receiver turns a raw hit into the amount it announces: the resistance for
 * the damage type cuts it by a percentage, and the result is raised to at least 1. Resistances are
 * set while the object is inactive and clamped when it is activated. Further tests cover the order
 * of listeners and the lower damage bound of a dealer.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "damage_probes.h"
#include "game/damage/abstract_damage.h"
#include "game/damage/damage_script.h"
#include "support/scenario.h"

using Dravo::TypeDamage;
using Dravo::TypeObjectDamage;

namespace {

struct DamageScriptTest : ::testing::Test {
  // Declared before the scenario so that it is destroyed after it; the receivers' listeners point
  // into it.
  test::Hits hits;
  test::Scenario s;

  DamageScript* receiver(int fire, int ice, int plasma, int acid) {
    engine::Object* o = test::inactive_object(s.scene(), "target");
    auto* ds = o->add_component<DamageScript>();
    ds->m_resist_fire = fire;
    ds->m_resist_ice = ice;
    ds->m_resist_plasma = plasma;
    ds->m_resist_acid = acid;
    // Activation creates the component and clamps the resistances, so they have to be set before
    // this line.
    o->set_active(true);
    return ds;
  }
};

TEST_F(DamageScriptTest, EachTypeUsesItsOwnResistanceAndEveryHitIsAtLeastOne) {
  DamageScript* ds = receiver(99, 50, 25, 10);
  hits.listen(*ds);
  struct Case {
    TypeDamage type;
    float d, expected;
  } cases[] = {
      {TypeDamage::FIRE, 10, 1},       // 0.1 raised to the minimum
      {TypeDamage::ICE, 10, 5},
      {TypeDamage::PLASMA, 40, 30},
      {TypeDamage::ACID, 50, 45},      // ACID is 22, not a bit combination
      {TypeDamage::PHYSICAL, 40, 40},  // never resisted
      {TypeDamage::NONE, 0.2f, 1},
  };
  // With 25 percent resistance 40 becomes 30, and with 10 percent 50 becomes 45.
  for (auto& c : cases) ds->Damage(c.d, TypeObjectDamage::ENEMY, c.type);
  ASSERT_EQ(hits.damage.size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_FLOAT_EQ(hits.damage[i], cases[i].expected) << "case " << i;
  EXPECT_NEAR(ds->get_fire_damage(10), 0.1f, 1e-5f) << "the preview is not raised to 1";
}

TEST_F(DamageScriptTest, NaNDamageCountsAsOne) {
  DamageScript* ds = receiver(0, 0, 0, 0);
  hits.listen(*ds);
  // NaN fails every ordered comparison, so a minimum check written the wrong way round would let
  // it through.
  ds->Damage(std::numeric_limits<float>::quiet_NaN(), TypeObjectDamage::ALL, TypeDamage::FIRE);
  ASSERT_EQ(hits.damage.size(), 1u);
  EXPECT_FLOAT_EQ(hits.damage[0], 1);
}

TEST_F(DamageScriptTest, ResistancesAreClampedOnCreationAndKeptForBuffs) {
  DamageScript* ds = receiver(-5, 150, 40, 99);
  EXPECT_EQ(ds->resists(), (DamageScript::ResistBlock{0, 99, 40, 99}));
  EXPECT_EQ(ds->buff_resists(), ds->resists());
  ds->set_resists({80, 80, 80, 80});
  ds->reset_resists();
  // The reset brings back the values clamped at creation, not the raw -5 and 150.
  EXPECT_EQ(ds->resists(), (DamageScript::ResistBlock{0, 99, 40, 99}));
}

TEST_F(DamageScriptTest, ListenersAreCalledInOrderAndMayUnsubscribeDuringTheCall) {
  DamageScript* ds = receiver(0, 0, 0, 0);
  std::vector<int> calls;
  // Declared ahead of the lambda, which captures it by reference and reads the id only when a hit
  // arrives.
  engine::CallbackId first = 0;
  first = ds->add_DelegateOnDamage([&](float, TypeObjectDamage, TypeDamage) {
    calls.push_back(1);
    ds->remove_DelegateOnDamage(first);
  });
  ds->add_DelegateOnDamage([&](float, TypeObjectDamage, TypeDamage) { calls.push_back(2); });
  ds->Damage(5, TypeObjectDamage::ENEMY, TypeDamage::PHYSICAL);
  ds->Damage(5, TypeObjectDamage::ENEMY, TypeDamage::PHYSICAL);
  // The first hit reaches both listeners although the first one removes itself midway; the second
  // hit reaches only the other.
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 2}));
}

TEST(AbstractDamageTest, WritingDamageSetsTheLowerEndToSeventyPercentTruncated) {
  AbstractDamage dealer;
  // 70 percent of 15 is 10.5, cut to 10, and of 1 it is 0.7, cut to 0.
  for (auto [v, min] : {std::pair{10, 7}, {15, 10}, {1, 0}}) {
    dealer.set_Damage(v);
    EXPECT_EQ(dealer.Damage(), v);
    EXPECT_EQ(dealer.m_min_damage, min) << v;
  }
}

}  // namespace
