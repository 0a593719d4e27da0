// The second boss built from its real template: its first cycle, the two fires, two-player
// health, the hover between stations, and its weapons' patterns.
#include <gtest/gtest.h>

#include "buildings/building_world.h"
#include "engine/physics/rigidbody.h"
#include "game/bosses/boss2_move_manager.h"
#include "game/bosses/boss_manager_2.h"
#include "game/bosses/boss_stats_script_2.h"
#include "game/bosses/gun_boos_2.h"
#include "game/core/constants.h"
#include "game/damage/flamethrower_script.h"

namespace {

using Attak2 = BossManager_2::BossAttak;
using State2 = Boss2MoveManager::StateMove;

// Builds the boss from its template in a fresh world and drives its scripts directly, so each
// behaviour can be checked without playing a whole fight. The tests set a state, switch a weapon
// or deal damage, advance simulated time, then read the scripts' counters and flags. The fixture
// keeps plain pointers to the manager, stats, mover and gun, which belong to the spawned boss and
// are good only while its world lives. One frame runs after the spawn before a test touches
// anything.
struct Sky {
  test::BuildingWorld w;
  engine::Object* boss = nullptr;
  BossManager_2* manager = nullptr;
  BossStatsScript2* stats = nullptr;
  Boss2MoveManager* mover = nullptr;
  GunBoos_2* gun = nullptr;

  explicit Sky(bool two_players = false) {
    // The flag is static and outlives the world, so each construction writes it, and does so
    // before the spawn so that the boss's health is worked out for the right number of players.
    Dravo::Constants::is_two_player = two_players;
    boss = w.s.runtime().pool().spawn("Prefabs/Boss/Overseer", engine::Vec2{20, 20}, 0, w.enemies);
    manager = boss->get_component<BossManager_2>();
    stats = boss->get_component<BossStatsScript2>();
    mover = boss->get_component<Boss2MoveManager>();
    gun = boss->find("turret/gun")->get_component<GunBoos_2>();
    w.s.step();
  }
  void hurt(float d) { boss->get_component<DamageScript>()->Damage(d, Dravo::TypeObjectDamage::ENEMY, Dravo::TypeDamage::PHYSICAL); }
  bool lit(const char* fire) { return boss->find(std::string("burning/") + fire)->get_component<FlamethrowerScript>()->is_playning(); }
};

TEST(Overseer, TheFirstCycleRunsInItsFixedOrderThenShuffles) {
  Sky s;
  // Poses the manager as if it had just flown to the centre: idle, with that move as its previous
  // attack. The arrival slot then picks the first attack, and three further calls complete the
  // cycle of four.
  s.manager->m_boss_attak = Attak2::IDLE;
  s.manager->m_prev_boss_attak = Attak2::MOVE_CENTRE;
  s.manager->SlotOnArrivedToPoint();
  std::vector<Attak2> order{s.manager->m_boss_attak};
  for (int i = 0; i < 3; ++i) {
    s.manager->NextStateAttak();
    order.push_back(s.manager->m_boss_attak);
  }
  EXPECT_EQ(order, (std::vector<Attak2>{Attak2::SMALL_TURRET, Attak2::LASER, Attak2::MASHINEGUN_RANDOM, Attak2::ROCKET}));
  // A fifth pick runs past the four, so the index is back at 0. Which attack comes up is left
  // unchecked, as the order is now random.
  s.manager->NextStateAttak();
  EXPECT_EQ(s.manager->m_curr_number_attak, 0) << "the fifth comes from a new shuffle";
}

TEST(Overseer, ACosmeticFireAtAFifthTheDecisiveOneAtATenth) {
  Sky s;
  // The damage steps below rest on this figure: a fifth of 9000 is 1800 and a tenth is 900.
  ASSERT_FLOAT_EQ(s.stats->m_max_health, 9000);
  s.hurt(7100);  // 1900 left: above a fifth
  EXPECT_FALSE(s.lit("ParticleFlamesLeft"));
  s.hurt(200);  // 1700: below a fifth, above a tenth
  EXPECT_TRUE(s.lit("ParticleFlamesLeft"));
  EXPECT_FALSE(s.lit("ParticleFlamesRight"));
  EXPECT_FALSE(s.manager->m_is_burning) << "the attacks do not change yet";
  s.hurt(900);  // 800: below a tenth
  EXPECT_TRUE(s.lit("ParticleFlamesRight"));
  EXPECT_TRUE(s.manager->m_is_burning);
  s.manager->NextStateAttak();
  s.w.s.step_seconds(1.2);
  // Calling back() on an empty vector is undefined, so the test must stop here if no attack has
  // started within the 1.2 s.
  ASSERT_FALSE(s.manager->attacks_started.empty());
  EXPECT_EQ(s.manager->attacks_started.back(), Attak2::SPECIAL);
}

TEST(Overseer, TwoPlayersFaceTwiceTheHealth) {
  Sky s(true);
  EXPECT_FLOAT_EQ(s.stats->m_max_health, 18000);
}

TEST(Overseer, RandomMovesNeverPickTheRightStation) {
  Sky s;
  // The pick is random, so one draw proves little; 200 draws make a stray pick of another station
  // very likely to show.
  for (int i = 0; i < 200; ++i) {
    s.mover->SetState(State2::MOVE_TO_RANDOM_POINT);
    ASSERT_GE(s.mover->m_curr_point, 1);
    ASSERT_LE(s.mover->m_curr_point, 4);
  }
  // Station 5 does exist and a direct order reaches it, so the range above is a rule of the random
  // pick. Its x is 20 + 12 = 32.
  s.mover->SetState(State2::MOVE_RIGHT);
  EXPECT_EQ(s.mover->m_curr_point, 5);
  EXPECT_NEAR(s.mover->m_move_position.x, 32, 1e-3) << "stations sit 6 and 12 units either side of the placed boss";
}

TEST(Overseer, ArrivingAtTheCentreBrakesAndIsReportedHoveringIsNot) {
  Sky s;
  int arrivals = 0;
  s.mover->add_OnArrivedToPoint([&] { ++arrivals; });
  s.mover->SetState(State2::MOVE_LEFT_NEAR_P);
  s.w.s.step_seconds(6);
  // Exactly one also shows that the arrival is reported once, not on each frame the boss then
  // spends at the station.
  EXPECT_EQ(arrivals, 1);
  EXPECT_EQ(s.mover->brakes, 0) << "only the centre brakes";
  s.mover->SetState(State2::MOVE_CENTRE);
  s.w.s.step_seconds(6);
  EXPECT_EQ(arrivals, 2) << "the centre reports its arrival too";
  EXPECT_EQ(s.mover->brakes, 1);
  s.mover->SetState(State2::FLY_TO_CURRENT_POINT);
  s.w.s.step_seconds(6);
  EXPECT_EQ(arrivals, 2) << "hovering never arrives";
  EXPECT_EQ(s.mover->m_state, State2::FLY_TO_CURRENT_POINT);
}

TEST(Overseer, MachineGunsSprayEvery0_3SecondsOrBurstFiveThenPauseThree) {
  // The bounds count both guns. Spraying for 3 s gives 3.0 / 0.3 = 10 rounds, so 20 shots, or 22
  // if one more round falls on the edge. A burst is 5 rounds, so 10 shots; the next starts after 5
  // x 0.2 + 3 = 4 s, so 4.05 s just catches its first round, making 12.
  struct Case {
    int mode;
    double seconds;
    int low, high;
  };
  // Spray: two guns, one shot each per 0.3 s. Bursts: five each 0.2 s apart, then 3 s quiet.
  for (Case c : {Case{1, 3.0, 20, 22}, Case{3, 3.0, 10, 10}, Case{3, 4.05, 12, 12}}) {
    SCOPED_TRACE("mode " + std::to_string(c.mode) + ", " + std::to_string(c.seconds) + " s");
    // A new boss for each case, so the shot counter starts from zero.
    Sky s;
    auto* mg = s.gun->m_mashine_gun.get();
    s.gun->MashineGunEnable(true, c.mode);
    s.w.s.step_seconds(c.seconds);
    EXPECT_GE(mg->shots, c.low);
    EXPECT_LE(mg->shots, c.high);
  }
}

TEST(Overseer, ARocketFliesOnlyWhenItsMarkIsDoneAndNotAfterTheLauncherIsGone) {
  Sky s;
  s.w.player({20, 10});
  s.w.s.step();
  auto* launcher = s.gun->m_rocket_gun.get();
  launcher->on_start();  // finds the tank made after it
  s.gun->RocketGunEnable(true);
  s.w.s.step_seconds(1.0);
  EXPECT_EQ(launcher->rockets, 0) << "the marker is placed, the rocket waits";
  s.w.s.step_seconds(0.7);
  EXPECT_EQ(launcher->rockets, 1);
  s.w.s.step_seconds(2.0);  // the second mark is up
  s.boss->set_active(false);
  s.w.s.step_seconds(1.0);
  // The count covers both spans: no second rocket flew in the 2 s before the boss was switched
  // off, and none in the second after.
  EXPECT_EQ(launcher->rockets, 1) << "a mark whose launcher is gone fires nothing";
}

TEST(Overseer, LaserChargesThenBurnsAndStopsCleanlyDuringTheCharge) {
  Sky s;
  auto* laser = s.gun->m_laser_gun.get();
  s.gun->LaserEnable(true);
  s.w.s.step_seconds(0.5);
  EXPECT_FALSE(laser->burning) << "still charging";
  s.gun->LaserEnable(false);
  s.w.s.step_seconds(3);
  EXPECT_FALSE(laser->burning) << "stopped during the charge, it never lights";
  // The same 3 s that left the stopped laser dark is enough to light it here, so the check before
  // this one did not pass merely because the wait was too short.
  s.gun->LaserEnable(true);
  s.w.s.step_seconds(3);
  EXPECT_TRUE(laser->burning);
}

}  // namespace
