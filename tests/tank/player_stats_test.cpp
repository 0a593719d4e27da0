/*
 * Follows a player's tank through hits, armour, immunity, death and respawn, in a headless
 * scenario. Hits enter through the tank's DamageScript and reach PlayerStatsScript; the results
 * are read from its health and armour, from messenger broadcasts, from the pool's spawn counts and
 * from the fake device's vibrations. A tank is immune for a while after it appears, so a test that
 * wants damage must let that time pass first, and again after a respawn.
 */
#include <gtest/gtest.h>

#include "../damage/damage_probes.h"
#include "engine/core/device.h"
#include "engine/core/time.h"
#include "engine/events/messenger.h"
#include "engine/pool/object_pool.h"
#include "engine/render/sprite_renderer.h"
#include "engine/store/key_value_store.h"
#include "game/core/game_events.h"
#include "game/tank/hit_rumble.h"
#include "game/tank/player_stats_script.h"
#include "support/scenario.h"

using Dravo::TypeDamage;
using Dravo::TypeObjectDamage;

namespace {

// Stands in for the engine sound, which is found by its type name.
class TankEngineSound : public engine::Component {
  TREADFIRE_COMPONENT(TankEngineSound)
};

struct PlayerStatsTest : ::testing::Test {
  // Declared before the scenario so that it is destroyed after it: the messenger holds a pointer
  // to this listener, which is not removed.
  test::TextEvents red_numbers;
  test::Scenario s;

  PlayerStatsTest() { s.runtime().messenger().add_listener("TxR", &red_numbers, &test::TextEvents::take); }
  engine::Messenger& messenger() { return s.runtime().messenger(); }

  // Builds a tank by hand and returns it active and one frame old. Its sprites sit at two depths,
  // body directly below the tank and gun below the turret, so the tint test can tell whether the
  // whole tree is coloured. The fields are set before activation, which announces them to the
  // health and armour bars.
  PlayerStatsScript* tank(const char* name, float health, float armor) {
    engine::Object* o = test::inactive_object(s.scene(), name);
    s.scene().create_object("body", o)->add_component<engine::SpriteRenderer>();
    engine::Object* turret = s.scene().create_object("turret", o);
    s.scene().create_object("gun", turret)->add_component<engine::SpriteRenderer>();
    o->add_component<DamageScript>();
    o->add_component<TankEngineSound>();
    auto* stats = o->add_component<PlayerStatsScript>();
    stats->m_name = name;
    stats->m_max_health = health;
    stats->m_health = health;
    stats->m_armor = armor;
    stats->m_AnimExplosion = {"Prefabs/Tank/Explosion"};
    o->set_active(true);
    s.step();
    return stats;
  }
  // The extra tenth of a second keeps the next hit clear of the exact moment when immunity ends.
  void past_immunity() { s.step_seconds(PlayerStatsScript::kImmunitySeconds + 0.1); }
  // Calls the damage component directly, so a hit can be tried even on a tank that is inactive.
  // The default type is one that hurts a player.
  static void hit(PlayerStatsScript* p, float d, TypeObjectDamage t = TypeObjectDamage::PLAYER) {
    p->object().get_component<DamageScript>()->Damage(d, t, TypeDamage::PHYSICAL);
  }
};

TEST_F(PlayerStatsTest, ArmourSoaksAWholeHitAndTheRestIsLost) {
  PlayerStatsScript* p = tank("pl1", 100, 10);
  past_immunity();
  // 30 against 10 armour leaves 0, and the other 20 do not carry over to health. The number shown
  // is still the full 30.
  hit(p, 30);
  EXPECT_FLOAT_EQ(p->Armor(), 0);
  EXPECT_FLOAT_EQ(p->Health(), 100);
  hit(p, 30);
  EXPECT_FLOAT_EQ(p->Health(), 70);
  EXPECT_EQ(red_numbers.texts, (std::vector<std::string>{"30", "30"}));
}

TEST_F(PlayerStatsTest, OnlyHitsWithoutTheEnemyBitHurt) {
  PlayerStatsScript* p = tank("pl1", 100, 0);
  past_immunity();
  // The expected values add up along the table, as one tank takes all four hits: the first costs
  // nothing, the others 10 each.
  struct Case {
    TypeObjectDamage t;
    float health_after;
  } cases[] = {{TypeObjectDamage::ENEMY, 100}, {TypeObjectDamage::PLAYER, 90}, {TypeObjectDamage::ALL, 80}, {TypeObjectDamage::NONE, 70}};
  for (auto& c : cases) {
    hit(p, 10, c.t);
    EXPECT_FLOAT_EQ(p->Health(), c.health_after) << int(c.t);
  }
}

TEST_F(PlayerStatsTest, ImmuneAfterAppearingAndAPauseDoesNotUseItUp) {
  PlayerStatsScript* p = tank("pl1", 100, 0);
  s.step_seconds(1);
  hit(p, 10);
  EXPECT_FLOAT_EQ(p->Health(), 100);
  EXPECT_TRUE(red_numbers.texts.empty()) << "an ignored hit shows no number";
  // Frames keep running at scale 0 but add no game time. Only the 1 second before the pause and
  // the 1.6 seconds after it count towards the end of immunity.
  s.runtime().time().set_time_scale(0);
  s.step_seconds(5);
  hit(p, 10);
  EXPECT_FLOAT_EQ(p->Health(), 100) << "paused time does not count";
  s.runtime().time().set_time_scale(1);
  s.step_seconds(1.6);
  hit(p, 10);
  EXPECT_FLOAT_EQ(p->Health(), 90);
}

TEST_F(PlayerStatsTest, DiesAtExactlyZeroAndComesBackWholeAndImmune) {
  PlayerStatsScript* p = tank("pl1", 100, 0);
  past_immunity();
  // 60 and 40 bring health to exactly 0, so the limit itself must count as death.
  hit(p, 60);
  hit(p, 40);
  EXPECT_FLOAT_EQ(p->Health(), 0);
  EXPECT_FALSE(p->object().active_self());
  EXPECT_EQ(messenger().broadcast_count("DestroyPlayer"), 1);
  EXPECT_EQ(messenger().broadcast_count("DestroyPlayerTwo"), 0);
  EXPECT_EQ(s.runtime().pool().spawn_counts()["Prefabs/Tank/Explosion"], 1);
  hit(p, 10);
  EXPECT_EQ(messenger().broadcast_count("DestroyPlayer"), 1) << "a dead tank hears no more hits";

  // The tank is inactive at this point, so it has to keep listening for its respawn message while
  // it is dead.
  messenger().broadcast(GameEvents::pl1_rest_life);
  EXPECT_TRUE(p->object().active_self());
  EXPECT_FLOAT_EQ(p->Health(), 100);
  EXPECT_FLOAT_EQ(p->Armor(), 0);
  hit(p, 10);
  EXPECT_FLOAT_EQ(p->Health(), 100) << "immune again after the respawn";
  past_immunity();
  hit(p, 10);
  EXPECT_FLOAT_EQ(p->Health(), 90);
}

TEST_F(PlayerStatsTest, PlayerTwoIsTintedSilentAndReportsItsOwnDeath) {
  // With 10 health and no armour, the single hit below is enough to kill.
  PlayerStatsScript* p = tank("pl2", 10, 0);
  engine::Object& o = p->object();
  EXPECT_EQ(o.find("body")->get_component<engine::SpriteRenderer>()->color(), PlayerStatsScript::kPlayerTwoTint);
  EXPECT_EQ(o.find("turret/gun")->get_component<engine::SpriteRenderer>()->color(), PlayerStatsScript::kPlayerTwoTint);
  EXPECT_FALSE(o.get_component<TankEngineSound>()->enabled());
  past_immunity();
  hit(p, 10);
  EXPECT_EQ(messenger().broadcast_count("DestroyPlayerTwo"), 1);
  EXPECT_EQ(messenger().broadcast_count("DestroyPlayer"), 0);
  messenger().broadcast(GameEvents::pl1_rest_life);
  EXPECT_FALSE(o.active_self()) << "player 1's respawn is not player 2's";
}

TEST_F(PlayerStatsTest, HitsRumbleTheirPlayersControllerOnlyWhileVibrationIsOn) {
  // The cast holds because the scenario gave the runtime its own FakeDevice.
  auto& device = static_cast<engine::FakeDevice&>(s.runtime().device());
  PlayerStatsScript* one = tank("pl1", 100, 10);
  PlayerStatsScript* two = tank("pl2", 100, 0);
  past_immunity();
  hit(one, 10);  // armour
  hit(two, 100);  // dies
  // The calls are kept in order and players count from 0, so entry 0 is pl1's hit and entry 1 is
  // pl2's death. A hit taken wholly by armour rumbles too.
  ASSERT_EQ(device.vibrations().size(), 2u);
  EXPECT_EQ(device.vibrations()[0].player, 0);
  EXPECT_EQ(device.vibrations()[0].ms, hit_rumble::kHitMs);
  EXPECT_LT(device.vibrations()[0].strength, 1.0f);
  EXPECT_EQ(device.vibrations()[1].player, 1);
  EXPECT_EQ(device.vibrations()[1].ms, hit_rumble::kDeathMs);
  EXPECT_FLOAT_EQ(device.vibrations()[1].strength, 1.0f);

  engine::global_store().set_int(hit_rumble::kVibrationKey, 0);
  // The armour is used up by now, so this takes health to 90 and the next hit kills: both kinds of
  // rumble are tried with the setting off.
  hit(one, 10);
  hit(one, 100);
  EXPECT_EQ(device.vibrations().size(), 2u) << "vibration off: no calls at all";
}

TEST_F(PlayerStatsTest, FirstActivationAnnouncesTheBarsInOrder) {
  std::vector<std::string> order;
  // The message carries only a number, so each probe has to remember which bar it listens for.
  struct Probe {
    std::vector<std::string>* order;
    std::string name;
    void take(float) { order->push_back(name); }
  };
  std::vector<Probe> probes;
  for (const char* n : {"pl1_hp", "pl1_arm", "pl1_maxhp", "pl1_maxarm"}) probes.push_back({&order, n});
  // Registered in a second loop, once the vector has stopped growing: push_back may move the
  // probes, and the messenger would be left with old addresses.
  for (auto& pr : probes) messenger().add_listener(pr.name, &pr, &Probe::take);
  // The listeners must be in place before this call, because the announcements are made while the
  // tank is being activated and stepped.
  tank("pl1", 100, 20);
  EXPECT_EQ(order, (std::vector<std::string>{"pl1_hp", "pl1_arm", "pl1_maxhp", "pl1_maxarm"}));
  for (auto& pr : probes) messenger().remove_listener(pr.name, &pr, &Probe::take);
}

}  // namespace
