// The first boss built from its real template: the movement weights, the shuffled attack cycle,
// the fire below a tenth of its health, two-player health, its guns' timings, the laser and the
// arena's entry and gate.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "buildings/building_world.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/bosses/boss_activator.h"
#include "game/bosses/boss_guns.h"
#include "game/bosses/boss_manager_1.h"
#include "game/bosses/boss_stats_script.h"
#include "game/bosses/gun_boss_1.h"
#include "game/bosses/laser_gun.h"
#include "game/core/constants.h"
#include "game/damage/flamethrower_script.h"

namespace {

using Attak = BossManager_1::BossAttak;
using Move = BossManager_1::BossMove;
using Dravo::TypeDamage;
using Dravo::TypeObjectDamage;

constexpr const char* kIronBeast = "Prefabs/Boss/IronBeast";

// Spawns the boss from the pool at (10, 10), keeps pointers to the parts the tests drive, and runs
// one frame before a test body starts.
struct Arena {
  test::BuildingWorld w;
  engine::Object* boss = nullptr;
  BossManager_1* manager = nullptr;
  BossStatsScript* stats = nullptr;
  GunBoss_1* gun = nullptr;

  explicit Arena(bool two_players = false) {
    // The flag is static and outlives a test, so each arena sets it, and does so before the spawn
    // because the boss's health depends on it.
    Dravo::Constants::is_two_player = two_players;
    boss = w.s.runtime().pool().spawn(kIronBeast, engine::Vec2{10, 10}, 0, w.enemies);
    manager = boss->get_component<BossManager_1>();
    stats = boss->get_component<BossStatsScript>();
    gun = boss->find("turret/gun")->get_component<GunBoss_1>();
    w.s.step();
  }
  // The default target type is the one the boss accepts; damage of type PLAYER leaves its health
  // unchanged.
  void hurt(float d, TypeObjectDamage t = TypeObjectDamage::ENEMY) {
    boss->get_component<DamageScript>()->Damage(d, t, TypeDamage::PHYSICAL);
  }
  bool fire_lit() { return boss->find("burning/ParticleFlames")->get_component<FlamethrowerScript>()->is_playning(); }
};

TEST(IronBeast, MovementDrawsWeighThreeToFourToTwo) {
  struct Case {
    int r;
    Move m;
  };
  // Both ends of each band are tested: 0-299, 300-699 and 700-899 hold 300, 400 and 200 draws,
  // which is the 3 : 4 : 2 weighting.
  for (Case c : {Case{0, Move::STAND}, Case{299, Move::STAND}, Case{300, Move::RANDOM}, Case{699, Move::RANDOM},
                 Case{700, Move::TO_PLAYER}, Case{899, Move::TO_PLAYER}})
    EXPECT_EQ(BossManager_1::move_for_draw(c.r), c.m) << "draw " << c.r;
}

TEST(IronBeast, EachCycleRunsTheFiveAttacksOnceThenShufflesAgain) {
  Arena a;
  const std::set<Attak> five{Attak::TO_PLAYER_MACHINEGUN, Attak::RANDOM_ROCKET, Attak::SMALL_GUN, Attak::TO_PLAYER_LASER,
                             Attak::RANDOM_MACHINGUN_AND_ROCKET};
  std::vector<std::vector<Attak>> cycles;
  for (int cycle = 0; cycle < 6; ++cycle) {
    // The shuffle already selects the first attack, so the loop reads the current state before it
    // moves on.
    a.manager->RandomStateAttak();
    std::vector<Attak> order;
    for (int i = 0; i < 5; ++i) {
      order.push_back(a.manager->m_state_boss_attak);
      a.manager->NextStateAttak();
    }
    EXPECT_EQ(a.manager->m_state_boss_attak, Attak::RANDOM_STATE_ATTAK) << "a new shuffle after the fifth";
    // Five entries that form a set of five different attacks leave no room for a repeat.
    EXPECT_EQ(std::set<Attak>(order.begin(), order.end()), five) << "each attack once, never the final one";
    cycles.push_back(order);
  }
  // The count is 6 only if every cycle matched the first. With 120 possible orders, six equal ones
  // in a row are next to impossible from a working shuffle.
  EXPECT_NE(std::count(cycles.begin(), cycles.end(), cycles[0]), 6) << "the order is shuffled";
}

TEST(IronBeast, BelowATenthItBurnsAndTheNextAttackIsTheFinalOne) {
  Arena a;
  ASSERT_FLOAT_EQ(a.stats->m_max_health, 3000);
  // A tenth of 3000 is 300. This hit leaves 301, and the 2 points further down bring it to 299, so
  // the threshold is crossed by a single point.
  a.hurt(2699);
  EXPECT_FALSE(a.fire_lit()) << "301 left is above a tenth";
  EXPECT_FALSE(a.manager->m_is_burning);
  a.hurt(500, TypeObjectDamage::PLAYER);
  EXPECT_FLOAT_EQ(a.stats->m_health, 301) << "damage meant for players is ignored";
  a.hurt(2);
  EXPECT_TRUE(a.fire_lit());
  EXPECT_TRUE(a.manager->m_is_burning);
  // Burning does not interrupt the current attack; the final one is chosen when the next attack is
  // asked for.
  a.manager->NextStateAttak();
  ASSERT_FALSE(a.manager->attacks_started.empty());
  EXPECT_EQ(a.manager->attacks_started.back(), Attak::TO_PLAYER_LASER_AND_MACHINEGUN_AND_ROCKET);
}

TEST(IronBeast, OneHitFromFullToDeadStillLightsTheFireThenEndsTheArena) {
  Arena a;
  engine::Object* gate_zone = a.w.s.runtime().pool().spawn("Prefabs/Boss/BossActivator", engine::Vec2{10, 2}, 0);
  a.w.s.step();
  int burned = 0;
  a.stats->add_OnBurning([&] { ++burned; });
  // 5000 exceeds the full 3000, so this one hit crosses the burning threshold and kills. The
  // callback must still run, and just once.
  a.hurt(5000);
  EXPECT_EQ(burned, 1);
  EXPECT_FALSE(a.boss->active_self()) << "back in the pool";
  // The activator is looked up after one more frame, once its removal has taken effect.
  a.w.s.step();
  EXPECT_EQ(a.w.s.find("BossActivator"), nullptr) << "the activator and its gate are gone";
  (void)gate_zone;
}

TEST(IronBeast, TwoPlayersFaceTwiceTheHealth) {
  for (bool two : {false, true}) {
    Arena a(two);
    EXPECT_FLOAT_EQ(a.stats->m_max_health, two ? 6000 : 3000);
    EXPECT_FLOAT_EQ(a.stats->m_health, two ? 6000 : 3000);
  }
}

TEST(IronBeast, GunsFireAtTheirOwnRatesWhenAskedEveryFrame) {
  Arena a;
  auto* mg = a.gun->m_machine_gun_1.get();
  auto* rocket = a.gun->m_rocket_gun_1.get();
  auto* small = a.gun->m_small_turret.get();
  ASSERT_TRUE(mg && rocket && small && a.gun->m_machine_gun_2 && a.gun->m_rocket_gun_2 && a.gun->m_laser_gun);
  // The small turret is started once for 3 s and then fires by itself, while the other two guns
  // are asked again in every frame of the loop.
  a.gun->SetAttackSmallGun(3);
  for (int f = 0; f < 180; ++f) {  // 3 s
    a.gun->ShootMachineGun_1();
    a.gun->ShootRocket_1();
    a.w.s.step();
  }
  struct Case {
    const char* gun;
    int shots, low, high;
  };
  // The bounds are 3 s divided by the interval, plus one for a shot at the very start: 3 / 0.3
  // gives 10 or 11. The small turret's varying interval gives 3 / 0.12 = 25 up to 3 / 0.08 = 37.5,
  // rounded up.
  for (Case c : {Case{"machine gun, every 0.3 s", mg->shots, 10, 11}, Case{"launcher, every 0.1 s", rocket->shots, 30, 31},
                 Case{"small turret, every 0.08-0.12 s", small->shots, 25, 38}}) {
    EXPECT_GE(c.shots, c.low) << c.gun;
    EXPECT_LE(c.shots, c.high) << c.gun;
  }
  // Two more frames carry the turret past the end of its 3 s.
  a.w.s.step(2);
  EXPECT_FALSE(small->attacking()) << "the spin ends after its time";
}

// Adds a player in the line of fire and runs another frame, so the beam has something to hit.
struct LaserArena : Arena {
  LaserGun* laser = nullptr;
  engine::Object* player = nullptr;
  LaserArena() {
    laser = gun->m_laser_gun.get();
    // The turret faces up: a player six units ahead stands in the beam.
    player = w.player({10, 16});
    w.s.step();
  }
  float health() { return player->get_component<PlayerStatsScript>()->Health(); }
};

TEST(IronBeast, LaserWarmsUpForOnePointThreeSecondsThenBurnsTenTimesASecond) {
  LaserArena a;
  a.w.s.step_seconds(3);  // past the player's immunity
  float before = a.health();
  a.gun->LaserEnable(true);
  // 1.25 s stops just short of the 1.3 s warm-up. The next 1.05 s bring the total to 2.3 s, which
  // leaves 1.0 s of beam and so about ten ticks.
  a.w.s.step_seconds(1.25);
  EXPECT_FALSE(a.laser->burning());
  EXPECT_EQ(a.laser->ticks(), 0) << "nothing during the warm-up";
  a.w.s.step_seconds(1.05);
  EXPECT_TRUE(a.laser->burning());
  EXPECT_NEAR(a.laser->ticks(), 10, 1) << "one tick per 0.1 s of beam";
  EXPECT_LT(a.health(), before);
  // The player's centre is at y = 16 and its body has a radius of 0.45, so the beam ends near
  // 15.55, at the edge facing the boss.
  EXPECT_NEAR(a.laser->beam_end().y, 16 - 0.45f, 0.1f) << "the beam stops at the player";
  a.gun->LaserEnable(false);
  int ticks = a.laser->ticks();
  // The glow outlasts the damage: it is still active 0.5 s after the switch-off and gone by 1.1 s.
  a.w.s.step_seconds(0.5);
  EXPECT_EQ(a.laser->ticks(), ticks) << "off ends the damage at once";
  EXPECT_TRUE(a.boss->find("turret/gun/LaserGun/boss_1_gun_laser")->active_self()) << "the glow still fades";
  a.w.s.step_seconds(0.6);
  EXPECT_FALSE(a.boss->find("turret/gun/LaserGun/boss_1_gun_laser")->active_self());
}

TEST(IronBeast, LaserStoppedDuringItsWarmUpEndsCleanly) {
  LaserArena a;
  a.gun->LaserEnable(true);
  a.w.s.step_seconds(0.6);
  a.gun->LaserEnable(false);
  // The wait runs well past the moment the warm-up would have ended, so a beam that started late
  // despite the stop would be noticed.
  a.w.s.step_seconds(2.5);
  EXPECT_FALSE(a.laser->burning());
  EXPECT_EQ(a.laser->ticks(), 0);
  EXPECT_FALSE(a.boss->find("turret/gun/LaserGun/boss_1_gun_laser")->active_self());
  EXPECT_FALSE(a.boss->find("turret/gun/LaserGun/boss_1_gun_laser_flash")->active_self());
  EXPECT_EQ(a.boss->find("turret/gun/LaserGun/Laser")->get_component<engine::LineRenderer>()->position_count(), 2);
}

TEST(IronBeast, TheArenaEntryShutsTheGateOnceAndStartsTheFight) {
  Arena a;
  engine::Object* zone = a.w.s.runtime().pool().spawn("Prefabs/Boss/BossActivator", engine::Vec2{10, 2}, 0);
  a.w.s.step();
  auto* activator = zone->get_component<BossActivator>();
  engine::Object* gate = zone->find("Gate");
  EXPECT_FALSE(gate->active_self()) << "open until someone comes in";
  // The trigger handler is called directly with a made-up collider, so no body has to be driven
  // into the zone.
  activator->on_trigger_enter(*a.w.collider("Untagged", true));
  EXPECT_FALSE(activator->m_is_activate) << "another zone does not set it off";
  activator->on_trigger_enter(*a.w.collider("Player", false));
  EXPECT_TRUE(activator->m_is_activate);
  EXPECT_TRUE(gate->active_self());
  // 1.5 s is enough for the 0.3 s start delay and the 1 s wait before the first attack.
  a.w.s.step_seconds(1.5);
  ASSERT_FALSE(a.manager->attacks_started.empty()) << "the first attack began 0.3 s after the start plus its 1 s wait";
  // The count is taken before the second entry, so a fight started over would show up as an
  // additional attack.
  size_t started = a.manager->attacks_started.size();
  activator->on_trigger_enter(*a.w.collider("Player", false));
  a.w.s.step_seconds(0.5);
  EXPECT_EQ(a.manager->attacks_started.size(), started) << "a second entry starts nothing";
}

}  // namespace
