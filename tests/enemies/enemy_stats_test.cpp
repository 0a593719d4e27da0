/*
 * Checks that an enemy's stats arm its guns, which kinds of damage they accept, and what a death
 * reports. The fixture sets every field while the enemy is inactive, then activates it and steps
 * once, so each test starts with a live enemy.
 */
#include <gtest/gtest.h>

#include "damage/damage_probes.h"
#include "engine/events/messenger.h"
#include "game/enemies/enemy_stats_script.h"
#include "game/damage/score_throw_value.h"
#include "game/weapons/abstract_gun_script.h"
#include "support/scenario.h"

using Dravo::TypeDamage;
using Dravo::TypeObjectDamage;

namespace {

struct EnemyStatsTest : ::testing::Test {
  test::IntEvents score;
  test::Scenario s;
  EnemyStatsScript* stats = nullptr;
  AbstractGunScript* gun = nullptr;

  EnemyStatsTest() {
    s.runtime().messenger().add_listener("pl1_sc", &score, &test::IntEvents::take);
    engine::Object* o = test::inactive_object(s.scene(), "enemy");
    // The gun sits two levels below the stats, so its damage has to come down through the turret.
    engine::Object* turret = s.scene().create_object("turret", o);
    gun = s.scene().create_object("gun", turret)->add_component<AbstractGunScript>();
    o->add_component<DamageScript>();
    auto* award = o->add_component<ScoreThrowValue>();
    award->m_score = 7;
    award->m_is_kill = true;
    stats = o->add_component<EnemyStatsScript>();
    stats->m_health = 30;
    stats->m_damage = 25;
    o->set_active(true);
    s.step();
  }
  // Goes in through DamageScript, so the filter by kind is tested along with the loss of health.
  void hit(float d, TypeObjectDamage t) { stats->object().get_component<DamageScript>()->Damage(d, t, TypeDamage::PHYSICAL); }
};

TEST_F(EnemyStatsTest, GivesItsDamageToItsGuns) { EXPECT_EQ(gun->Damage(), 25); }

TEST_F(EnemyStatsTest, IgnoresEnemyFireAndDiesAsAKill) {
  hit(100, TypeObjectDamage::PLAYER);
  EXPECT_FLOAT_EQ(stats->m_health, 30);
  hit(10, TypeObjectDamage::ENEMY);
  EXPECT_FLOAT_EQ(stats->m_health, 20);
  EXPECT_EQ(s.runtime().messenger().broadcast_count("kill"), 0);
  // Health is 30 - 10 = 20 by now, so a hit of exactly 20 brings it to 0, and 0 already counts as
  // dead. ALL harms an enemy just as ENEMY does.
  hit(20, TypeObjectDamage::ALL);
  EXPECT_EQ(score.values, (std::vector<int>{7}));
  EXPECT_EQ(s.runtime().messenger().broadcast_count("kill"), 1);
  EXPECT_EQ(s.runtime().messenger().broadcast_count("BOOM"), 0) << "tanks do not shake the camera";
}

}  // namespace
