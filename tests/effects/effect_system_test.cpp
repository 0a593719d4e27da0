/*
 * Applies buffs and typed hits to a tank from the fixture, lets simulated time pass, and checks
 * speed, gun period, resistances, health and shared multipliers along with the events sent. Step
 * lengths are chosen to land about half a second past an effect's end, so that its ending step has
 * run. The damage and dollar multipliers are static and outlast each scenario, so the fixture
 * resets them after every test.
 */
#include <gtest/gtest.h>

#include "effect_fixture.h"
#include "game/damage/damage_boost.h"

using Dravo::TypeDamage;
using Dravo::TypeObjectDamage;
using test::buff_effect;

namespace {

struct EffectSystemTest : ::testing::Test {
  test::Scenario s;
  test::EffectEvents events;

  // Listening starts before any tank exists, so clears sent while a tank is being enabled are
  // counted too.
  EffectSystemTest() { events.listen(s.runtime().messenger()); }
  // The multipliers are shared by the whole program; other suites expect none.
  ~EffectSystemTest() override { EffectSystem::reset_multipliers(); }

  // A typed hit that always starts its debuff when the resistance is 0.
  static void elemental_hit(test::EffectTank& t, TypeDamage td, TypeObjectDamage cls = TypeObjectDamage::PLAYER) {
    // Certainty needs both a probability of 1 and no resistance, because the chance is scaled down
    // by the resistance. The damage of 1 hardly touches health.
    t.effects->m_probability = 1.0f;
    t.ds->Damage(1, cls, td);
  }
};

TEST_F(EffectSystemTest, SpeedIsRestoredToTheTanksOwnNotToWhatTheEffectFound) {
  test::EffectTank t = test::make_effect_tank(s, "pl1");
  elemental_hit(t, TypeDamage::ICE);
  // Ice halves both values: 800 to 400 and 120 to 60.
  EXPECT_FLOAT_EQ(t.controller->BaseSpeed, 400);
  EXPECT_FLOAT_EQ(t.controller->BaseRotation, 60);
  t.effects->BuffEffect(buff_effect::SPEED_2X);
  // Twice the tank's own 800, not twice the slowed 400.
  EXPECT_FLOAT_EQ(t.controller->BaseSpeed, 1600);
  EXPECT_FLOAT_EQ(t.controller->BaseRotation, 240);
  s.step_seconds(10.5);  // the ice ends and takes the doubling with it
  // The buff has some 50 of its 60 seconds left, but the end of the ice writes the tank's own
  // speed back.
  EXPECT_FLOAT_EQ(t.controller->BaseSpeed, 800);
  t.effects->BuffEffect(buff_effect::SPEED_2X);  // taken again: doubled again
  EXPECT_FLOAT_EQ(t.controller->BaseSpeed, 1600);
  // Also carries the time past the end of the first run; the last word belongs to the restarted
  // one.
  s.step_seconds(60.5);
  EXPECT_FLOAT_EQ(t.controller->BaseSpeed, 800);
  EXPECT_FLOAT_EQ(t.controller->BaseRotation, 120);
}

TEST_F(EffectSystemTest, TheFirstEnableKeepsTheTanksOwnValuesSetInItsParts) {
  // Built without a player creator (a preview, a test): the effect system comes before the
  // controller and the gun, whose own values are not the defaults.
  engine::Object* tank = test::inactive_object(s.scene(), "pl1");
  // Added first on purpose. If the effect system took the tank's own values before the other parts
  // were ready, it would write wrong ones back over them.
  tank->add_component<EffectSystem>();
  auto* controller = tank->add_component<TankControllerScript>();
  controller->BaseSpeed = 500;
  auto* ds = tank->add_component<DamageScript>();
  ds->m_resist_fire = 30;
  tank->add_component<PlayerStatsScript>()->m_name = "pl1";
  engine::Object* turret = s.scene().create_object("turret", tank);
  auto* gun = s.scene().create_object("gun", turret)->add_component<AbstractGunScript>();
  // Differs from the usual 0.8, so a default that slips in shows up in the checks below.
  gun->ShootingRate = 0.5f;
  tank->set_active(true);
  s.step();
  EXPECT_FLOAT_EQ(gun->ShootingRate, 0.5f);
  EXPECT_FLOAT_EQ(controller->BaseSpeed, 500);
  EXPECT_EQ(ds->m_resist_fire, 30);
  auto* effects = tank->get_component<EffectSystem>();
  effects->BuffEffect(buff_effect::SHOOTING_RATE);
  // Just past the buff's 180 seconds.
  s.step_seconds(180.5);
  EXPECT_FLOAT_EQ(gun->ShootingRate, 0.5f) << "and a buff's end gives the gun's own period back";
}

TEST_F(EffectSystemTest, TakingABuffAgainRestartsItsFullTime) {
  test::EffectTank t = test::make_effect_tank(s, "pl1");
  t.effects->BuffEffect(buff_effect::SPEED_2X);
  s.step_seconds(50);
  t.effects->BuffEffect(buff_effect::SPEED_2X);
  // This is 109 seconds after the first take. The first run would have ended at 60, so the doubled
  // speed shows that the second take replaced it.
  s.step_seconds(59);
  EXPECT_FLOAT_EQ(t.controller->BaseSpeed, 1600);
  EXPECT_TRUE(events.stopped.empty());  // the first run ended without its ending step
  s.step_seconds(1.5);
  EXPECT_FLOAT_EQ(t.controller->BaseSpeed, 800);
  // Exactly one stop for two takes, from the run that was allowed to finish.
  EXPECT_EQ(events.stopped, (std::vector<buff_effect>{buff_effect::SPEED_2X}));
}

TEST_F(EffectSystemTest, GunPeriodFollowsShootingRateAndAcidAndReturnsToItsOwn) {
  test::EffectTank t = test::make_effect_tank(s, "pl1");
  elemental_hit(t, TypeDamage::ACID);
  // Acid doubles the period and adds a second: 0.8 becomes 2.6.
  EXPECT_FLOAT_EQ(t.gun->ShootingRate, 2 * 0.8f + 1);
  t.effects->BuffEffect(buff_effect::SHOOTING_RATE);
  // A quarter of the gun's own 0.8; a quarter of the acid period would be 0.65.
  EXPECT_FLOAT_EQ(t.gun->ShootingRate, 0.2f);
  s.step_seconds(8.5);  // the acid ends: back to the gun's own, the buff's period is gone too
  EXPECT_FLOAT_EQ(t.gun->ShootingRate, 0.8f);
  // Taken afresh, now without acid, to see the buff's own ending restore the period.
  t.effects->BuffEffect(buff_effect::SHOOTING_RATE);
  s.step_seconds(180.5);
  EXPECT_FLOAT_EQ(t.gun->ShootingRate, 0.8f);
  EXPECT_EQ(events.stopped.back(), buff_effect::SHOOTING_RATE);
}

TEST_F(EffectSystemTest, DamageMultipliersStackAndFourTimesWins) {
  test::EffectTank t = test::make_effect_tank(s, "pl1");
  t.effects->BuffEffect(buff_effect::DAMAGE_2X);
  EXPECT_EQ(EffectSystem::ADD_DAMAGE, 2);
  s.step_seconds(10);
  t.effects->BuffEffect(buff_effect::DAMAGE_4X);
  EXPECT_EQ(EffectSystem::ADD_DAMAGE, 4);
  t.effects->BuffEffect(buff_effect::DAMAGE_2X);  // a 2x during 4x does nothing, says nothing
  EXPECT_EQ(EffectSystem::ADD_DAMAGE, 4);
  t.effects->BuffEffect(buff_effect::DAMAGE_1_5x);
  // The two multipliers are kept apart and multiplied: 4 x 1.5 = 6. The class names who is hurt,
  // so ENEMY stands for the player's shots.
  EXPECT_FLOAT_EQ(player_damage_boost(TypeObjectDamage::ENEMY), 6.0f);
  EXPECT_FLOAT_EQ(player_damage_boost(TypeObjectDamage::PLAYER), 1.0f);  // enemy shots unboosted
  s.step_seconds(120.5);  // the 4x ends: 1 although the first 2x had time left
  EXPECT_EQ(EffectSystem::ADD_DAMAGE, 1);
  // The 1.5 buff is held in its own variable and is untouched by the end of the 4x.
  EXPECT_FLOAT_EQ(player_damage_boost(TypeObjectDamage::ENEMY), 1.5f);
  // The 2x was taken twice but announced once; the take during the 4x sent no start event.
  EXPECT_EQ(std::count(events.started.begin(), events.started.end(), std::pair{buff_effect::DAMAGE_2X, 120.0f}), 1);
}

TEST_F(EffectSystemTest, OneResistanceBuffAtATimeFromTheSavedValues) {
  test::EffectTank t = test::make_effect_tank(s, "pl1", {30, 0, 0, 0});
  t.effects->BuffEffect(buff_effect::RESSITS_ALL_80);
  // Fire would be 30 + 80 = 110 and is held at 99; the others go from 0 to 80.
  EXPECT_EQ(t.ds->resists(), (DamageScript::ResistBlock{99, 80, 80, 80}));
  t.effects->BuffEffect(buff_effect::RESSIST_ALL_2X);
  // Doubled from the saved 30, not from the 99 in force a moment ago. A resistance of 0 stays 0
  // when doubled.
  EXPECT_EQ(t.ds->resists(), (DamageScript::ResistBlock{60, 0, 0, 0}));
  // Taking another resistance buff ends the running one, and that is announced.
  EXPECT_EQ(events.stopped, (std::vector<buff_effect>{buff_effect::RESSITS_ALL_80}));
  EXPECT_EQ(t.effects->m_curr_resist, buff_effect::RESSIST_ALL_2X);
  s.step_seconds(120.5);
  EXPECT_EQ(t.ds->resists(), (DamageScript::ResistBlock{30, 0, 0, 0}));
  EXPECT_EQ(t.effects->m_curr_resist, buff_effect::NONE);
  EXPECT_EQ(events.stopped.back(), buff_effect::RESSIST_ALL_2X);
  // The replaced buff must not linger as running, or its ending could overwrite later values.
  EXPECT_FALSE(t.effects->is_buff_running(buff_effect::RESSITS_ALL_80));
}

TEST_F(EffectSystemTest, DebuffTicksComeThroughResistanceAsPhysicalPlayerHits) {
  test::EffectTank t = test::make_effect_tank(s, "pl1", {50, 0, 0, 0});
  test::Hits hits;
  // Listens on the damage script itself, so it sees the amounts after resistance.
  hits.listen(*t.ds);
  elemental_hit(t, TypeDamage::FIRE);
  EXPECT_TRUE(t.effects->m_is_debuff_fire);
  ASSERT_EQ(hits.damage.size(), 2u);  // the hit itself and the first tick at once
  elemental_hit(t, TypeDamage::FIRE);  // burning already: no second debuff
  // Outlasts the 6 second debuff, whose ticks come once a second with the first at the start, six
  // in all.
  s.step_seconds(6.5);
  EXPECT_FALSE(t.effects->m_is_debuff_fire);
  // The two elemental hits arrive as 1 (the floor); ticks are whole 10..19 halved.
  std::vector<float> ticks;
  // Sorts ticks from the two direct hits by size: a direct hit arrives as 1, the smallest tick as
  // 5.
  for (float d : hits.damage)
    if (d > 1) ticks.push_back(d);
  ASSERT_EQ(ticks.size(), 6u);
  for (float d : ticks) {
    EXPECT_GE(d, 5.0f);
    EXPECT_LE(d, 9.5f);
  }
  for (TypeObjectDamage cls : hits.classes) EXPECT_EQ(cls, TypeObjectDamage::PLAYER);
  using DebuffStart = std::pair<TypeDamage, float>;
  EXPECT_EQ(events.debuffs_started, (std::vector<DebuffStart>{{TypeDamage::FIRE, 6.0f}}));
  // One start and one stop, although two fire hits landed.
  EXPECT_EQ(events.debuffs_stopped, (std::vector<TypeDamage>{TypeDamage::FIRE}));
}

TEST_F(EffectSystemTest, OnlyElementalHitsWithoutTheEnemyBitStartADebuff) {
  // Damage type and class vary together: PHYSICAL and PLASMA start nothing even with the class
  // that lets FIRE through, and ENEMY blocks FIRE and ICE. ALL and NONE behave like PLAYER here.
  struct Case {
    TypeDamage td;
    TypeObjectDamage cls;
    bool starts;
  } cases[] = {
      {TypeDamage::FIRE, TypeObjectDamage::ENEMY, false},  // a team-mate's flamethrower
      {TypeDamage::ICE, TypeObjectDamage::ENEMY, false},
      {TypeDamage::PHYSICAL, TypeObjectDamage::PLAYER, false},
      {TypeDamage::PLASMA, TypeObjectDamage::PLAYER, false},
      {TypeDamage::FIRE, TypeObjectDamage::PLAYER, true},
      {TypeDamage::ICE, TypeObjectDamage::ALL, true},
      {TypeDamage::ACID, TypeObjectDamage::NONE, true},
  };
  for (const Case& c : cases) {
    // A new scenario for each case, so a debuff from one cannot show up in the next.
    test::Scenario fresh;
    test::EffectTank t = test::make_effect_tank(fresh, "pl1");
    elemental_hit(t, c.td, c.cls);
    bool any = t.effects->m_is_debuff_fire || t.effects->m_is_debuff_ice || t.effects->m_is_debuff_acid;
    EXPECT_EQ(any, c.starts) << int(c.td) << " class " << int(c.cls);
  }
}

TEST_F(EffectSystemTest, DebuffChanceFallsWithResistance) {
  // p x (1 - r/100) with p = 1: resistance 75 lets about a quarter of the hits through.
  test::EffectTank t = test::make_effect_tank(s, "pl1", {75, 0, 0, 0});
  // Of 400 tries about 100 should start; the bounds lie more than three standard deviations away,
  // so a chance failure is rare.
  t.effects->m_probability = 1.0f;
  int started = 0;
  for (int i = 0; i < 400; ++i) {
    // Calls the slot directly, which leaves the tank's health out of it however many hits are
    // tried.
    t.effects->SlotOnDamage(1, TypeObjectDamage::PLAYER, TypeDamage::FIRE);
    if (t.effects->m_is_debuff_fire) {
      ++started;
      t.effects->m_is_debuff_fire = false;  // let the next hit try again
    }
  }
  EXPECT_GT(started, 70);
  EXPECT_LT(started, 130);
}

TEST_F(EffectSystemTest, HealingIsBoundedAndStillShownEachSecond) {
  test::EffectTank t = test::make_effect_tank(s, "pl1");
  test::TextEvents green;
  s.runtime().messenger().add_listener(GameEvents::TxG, &green, &test::TextEvents::take);
  // At 10 a second the missing 40 takes four ticks. They fall at 0, 1, 2 and 3 seconds, so health
  // is full by 3.5.
  t.stats->set_Health(60);
  t.effects->BuffEffect(buff_effect::HEALT_10);
  s.step_seconds(3.5);
  EXPECT_FLOAT_EQ(t.stats->Health(), 100);
  s.step_seconds(12);
  // All 15 ticks show their text, the last 11 of them with health already full.
  EXPECT_EQ(green.texts, std::vector<std::string>(15, "10"));
  EXPECT_EQ(events.started.back(), (std::pair{buff_effect::HEALT_10, 15.0f}));
  EXPECT_EQ(events.stopped.back(), buff_effect::HEALT_10);
}

TEST_F(EffectSystemTest, BriefingOffersAreHeardOnlyWhileEnabled) {
  test::EffectTank t = test::make_effect_tank(s, "pl1");
  s.runtime().messenger().broadcast(GameEvents::Damage_1_5);
  s.runtime().messenger().broadcast(GameEvents::Dollar2x);
  EXPECT_FLOAT_EQ(EffectSystem::ADD_DAMAGE_2, 1.5f);
  EXPECT_EQ(EffectSystem::ADD_DOLLAR_2X, 2);
  // Both offers run for 1800 seconds, and the order of the events follows the order of the
  // broadcasts.
  EXPECT_EQ(events.started, (std::vector<std::pair<buff_effect, float>>{{buff_effect::DAMAGE_1_5x, 1800.0f},
                                                                          {buff_effect::DOLLAR_2X, 1800.0f}}));
  t.object->set_active(false);
  // Enabling again resets the multipliers, the dollar one included, which the last check relies
  // on.
  t.object->set_active(true);
  EXPECT_FLOAT_EQ(EffectSystem::ADD_DAMAGE_2, 1.0f);
  t.effects->set_enabled(false);
  s.runtime().messenger().broadcast(GameEvents::Dollar2x);
  // Still 1 from the reset above: the disabled system did not hear the second offer.
  EXPECT_EQ(EffectSystem::ADD_DOLLAR_2X, 1);
}

TEST_F(EffectSystemTest, RespawnEndsEverythingSilentlyAndResetsSharedMultipliers) {
  test::EffectTank one = test::make_effect_tank(s, "pl1", {10, 10, 10, 10});
  test::EffectTank two = test::make_effect_tank(s, "pl2");
  one.effects->BuffEffect(buff_effect::DAMAGE_4X);
  two.effects->BuffEffect(buff_effect::SPEED_2X);
  two.effects->BuffEffect(buff_effect::RESSITS_ALL_40);
  elemental_hit(two, TypeDamage::ICE);
  // Building the two tanks may already have sent clears, so only the difference counts.
  int cleared = events.cleared;
  two.object->set_active(false);  // death
  two.object->set_active(true);   // respawn
  EXPECT_EQ(events.cleared, cleared + 1);
  // Events are recorded for both tanks, so an empty list means that no effect of the second tank
  // reported a stop.
  EXPECT_TRUE(events.stopped.empty());
  EXPECT_TRUE(events.debuffs_stopped.empty());
  // The multiplier is static, so the second tank's respawn takes the first tank's 4x away as well.
  EXPECT_EQ(EffectSystem::ADD_DAMAGE, 1);  // player one's bullets too
  EXPECT_FLOAT_EQ(two.controller->BaseSpeed, 800);
  EXPECT_FALSE(two.effects->m_is_debuff_ice);
  EXPECT_EQ(two.ds->resists(), (DamageScript::ResistBlock{0, 0, 0, 0}));
  s.step_seconds(120.5);  // player one's routine goes on and still says when it ends
  // Long enough for the second tank's 60 second speed buff to have ended too. Its absence from the
  // list shows that its routine was really stopped, not just its values reset.
  EXPECT_EQ(events.stopped, (std::vector<buff_effect>{buff_effect::DAMAGE_4X}));
}

}  // namespace
