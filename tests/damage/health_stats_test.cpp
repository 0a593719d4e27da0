/*
 * Follows an enemy building from its first hit to its destruction and, through the pool, back to
 * life. Hits go in through DamageScript, HealthStats takes them off its health, and the tests read
 * the outcome from the messenger's broadcasts, the sprite tint, the burning emitter and the pool's
 * counters. Most cases use the pooled depot prefab; the last two build objects by hand to try
 * other child layouts.
 */
#include <gtest/gtest.h>

#include "damage_probes.h"
#include "engine/events/messenger.h"
#include "engine/pool/object_pool.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/damage/flamethrower_script.h"
#include "game/damage/health_stats.h"
#include "game/damage/score_throw_value.h"
#include "support/scenario.h"

using Dravo::TypeDamage;
using Dravo::TypeObjectDamage;

namespace {

constexpr const char* kDepot = "Prefabs/Level/Depot";

// A path that was never spawned has no entry in the map and counts as 0.
int64_t spawned(engine::Runtime& rt, const std::string& path) {
  auto counts = rt.pool().spawn_counts();
  auto it = counts.find(path);
  return it == counts.end() ? 0 : it->second;
}

struct HealthStatsTest : ::testing::Test {
  // The three recorders come before the scenario because the messenger holds pointers to them; in
  // this order they outlive it.
  test::IntEvents score;
  test::TextEvents numbers;
  test::HealthEvents bar;
  test::Scenario s;

  HealthStatsTest() {
    auto& m = s.runtime().messenger();
    m.add_listener("pl1_sc", &score, &test::IntEvents::take);
    m.add_listener("TxN", &numbers, &test::TextEvents::take);
    m.add_listener("EHP", &bar, &test::HealthEvents::take);
  }
  engine::Messenger& messenger() { return s.runtime().messenger(); }

  engine::Object* depot(engine::Object* parent = nullptr) {
    engine::Object* o = s.runtime().pool().spawn(kDepot, engine::Vec3{3, 4, 0}, 0, parent);
    // An ASSERT cannot be used in a function that returns a value, so a failed spawn is reported
    // here and the null still goes back to the caller.
    EXPECT_NE(o, nullptr);
    return o;
  }
  static void hit(engine::Object* o, float d, TypeObjectDamage t = TypeObjectDamage::ENEMY) {
    // Physical damage is not resisted, so health drops by exactly d as long as d is at least 1.
    o->get_component<DamageScript>()->Damage(d, t, TypeDamage::PHYSICAL);
  }
  static engine::Color body_tint(engine::Object* o) {
    return o->find("body")->get_component<engine::SpriteRenderer>()->color();
  }
};

TEST_F(HealthStatsTest, OnlyHitsMeantForTheEnemySideCount) {
  engine::Object* o = depot();
  auto* hs = o->get_component<HealthStats>();
  float start = hs->m_health;
  hit(o, 10, TypeObjectDamage::PLAYER);
  EXPECT_FLOAT_EQ(hs->m_health, start) << "an enemy bullet does nothing to an enemy building";
  EXPECT_TRUE(numbers.texts.empty());
  // Three hits of 10 get through, one for each class that counts, so 30 is lost in all.
  for (auto t : {TypeObjectDamage::ENEMY, TypeObjectDamage::ALL, TypeObjectDamage::NONE}) hit(o, 10, t);
  EXPECT_FLOAT_EQ(hs->m_health, start - 30);
  EXPECT_EQ(numbers.texts, (std::vector<std::string>{"10", "10", "10"}));
  ASSERT_EQ(bar.health.size(), 3u);
  EXPECT_FLOAT_EQ(bar.health.back(), start - 30);
}

TEST_F(HealthStatsTest, HitsFlashRedAndBurningStartsBelowOneFifth) {
  engine::Object* o = depot();
  auto* hs = o->get_component<HealthStats>();
  auto* burning = o->find("burning")->get_component<FlamethrowerScript>();
  ASSERT_NE(burning, nullptr);
  float max = hs->m_max_health;
  // Takes 80 percent and leaves exactly one fifth, the border at which burning has not started
  // yet.
  hit(o, max * 0.8f);
  EXPECT_EQ(body_tint(o), (engine::Color{1, 0, 0, 1}));
  EXPECT_FALSE(burning->is_playning()) << "exactly 20 % does not burn yet";
  // Gives the red flash time to end, so the body is white again.
  s.step_seconds(0.2);
  EXPECT_EQ(body_tint(o), engine::Color::white());
  // A tiny extra hit is enough, since health already sits on the border.
  hit(o, max * 0.001f + 0.01f);
  EXPECT_TRUE(burning->is_playning());
}

TEST_F(HealthStatsTest, ImmortalFlashesBlueAndLosesNothing) {
  engine::Object* o = depot();
  auto* hs = o->get_component<HealthStats>();
  hs->set_Imortal(true);
  hit(o, 1000);
  EXPECT_FLOAT_EQ(hs->m_health, hs->m_max_health);
  EXPECT_EQ(body_tint(o), (engine::Color{0, 0, 1, 1}));
  // A blocked hit shows no damage number either.
  EXPECT_TRUE(numbers.texts.empty());
  EXPECT_TRUE(o->active_self());
}

TEST_F(HealthStatsTest, DestructionAwardsScoreThrowsCoinsAndLeavesRemains) {
  engine::Object* container = s.scene().create_object("Building");
  engine::Object* o = depot(container);
  auto* hs = o->get_component<HealthStats>();
  // The award is read from the prefab rather than written out, so the test still holds when the
  // prefab's score changes.
  int award = o->get_component<ScoreThrowValue>()->m_score;
  // Counted beforehand, so that only the broadcast caused by this kill is measured.
  int64_t booms = messenger().broadcast_count("BOOM");
  hit(o, hs->m_max_health);
  EXPECT_FALSE(o->active_self()) << "back in the pool";
  // A pooled copy must leave its parent on death, or the container would go on counting it as a
  // child.
  EXPECT_EQ(container->child_count(), 0u) << "left its container";
  EXPECT_EQ(score.values, (std::vector<int>{award}));
  EXPECT_EQ(messenger().broadcast_count("BOOM"), booms + 1);
  EXPECT_EQ(messenger().broadcast_count("kill"), 0);
  int64_t bronze = spawned(s.runtime(), "Prefabs/Bonus/Money/BronzeMoney");
  EXPECT_GE(bronze, 1) << "always at least one bronze coin";
  EXPECT_LE(bronze, 5);
  EXPECT_EQ(spawned(s.runtime(), "Prefabs/Tank/Explosion"), 1);
  EXPECT_EQ(spawned(s.runtime(), "Prefabs/Tank/Crater"), 1);
  // After a second the blast has run its course and returned to the pool, while the crater is
  // still out in the scene.
  s.step_seconds(1);
  EXPECT_EQ(s.runtime().pool().idle_count("Prefabs/Tank/Explosion"), 1) << "the blast went back to the pool";
  EXPECT_EQ(s.runtime().pool().idle_count("Prefabs/Tank/Crater"), 0) << "the crater stays";
}

TEST_F(HealthStatsTest, ASpawnAgainIsWholeAndWhite) {
  engine::Object* o = depot();
  auto* hs = o->get_component<HealthStats>();
  hit(o, hs->m_max_health * 0.9f);
  // No time passes between the two hits, so the tint is still red at death and has to be cleared
  // for the next spawn.
  hit(o, hs->m_max_health);  // dies while the red flash is still showing
  EXPECT_FALSE(o->active_self());
  engine::Object* again = depot();
  // hs and o can be used further only because the pool returned this very object.
  ASSERT_EQ(again, o) << "the pool hands out the same copy";
  EXPECT_FLOAT_EQ(hs->m_health, hs->m_max_health);
  EXPECT_EQ(body_tint(o), engine::Color::white());
  EXPECT_FALSE(o->find("burning")->get_component<FlamethrowerScript>()->is_playning());
  // Being subscribed twice would cost 20, and not at all would cost nothing; only a single
  // subscription gives a loss of 10.
  hit(o, 10);
  EXPECT_FLOAT_EQ(hs->m_health, hs->m_max_health - 10) << "subscribed again";
}

TEST_F(HealthStatsTest, TheNestedBurningEmitterIsTheOneThatBurns) {
  // "burning/ParticleFlames", the layout of the buildings and tanks; a flat "burning" emitter
  // beside it is only the older form.
  engine::Object* o = test::inactive_object(s.scene(), "nested");
  o->add_component<DamageScript>();
  auto* hs = o->add_component<HealthStats>();
  // Set while the object is inactive; the hit of 85 then leaves 15 of 100, which is under one
  // fifth.
  hs->m_health = 100;
  auto emitter = [&](engine::Object* at) {
    at->add_component<engine::ParticleSystem>();
    return at->add_component<FlamethrowerScript>();
  };
  engine::Object* group = s.scene().create_object("burning", o);
  FlamethrowerScript* flat = emitter(group);
  FlamethrowerScript* nested = emitter(s.scene().create_object("ParticleFlames", group));
  o->set_active(true);
  hit(o, 85);
  // Both emitters exist, so this shows which one is preferred and not merely that one was found.
  EXPECT_TRUE(nested->is_playning());
  EXPECT_FALSE(flat->is_playning());
}

TEST_F(HealthStatsTest, ABuildingWithoutBodyOrBurningCanStillBeDestroyed) {
  engine::Object* o = test::inactive_object(s.scene(), "bare");
  o->add_component<DamageScript>();
  auto* hs = o->add_component<HealthStats>();
  hs->m_health = 20;
  o->set_active(true);
  hit(o, 5);
  // 5 + 15 uses up the 20 health exactly, so reaching zero is enough to destroy it.
  hit(o, 15);
  EXPECT_EQ(messenger().broadcast_count("BOOM"), 1);
  EXPECT_TRUE(score.values.empty()) << "no score award on it";
  // The object is looked up only after a full step, by which time the destruction has been carried
  // out.
  s.step();
  EXPECT_EQ(s.scene().find("bare"), nullptr) << "not from the pool, so destroyed";
}

}  // namespace
