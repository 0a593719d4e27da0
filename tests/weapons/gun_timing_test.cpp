// Every gun held on the trigger: how many projectiles it puts out over time for a given rate.
#include <gtest/gtest.h>

#include <functional>

#include "game/weapons/dbl_gun_script.h"
#include "game/weapons/gun_burst_script.h"
#include "game/weapons/gun_r300.h"
#include "game/weapons/gun_saw_script.h"
#include "game/weapons/gun_script.h"
#include "game/weapons/laser_gun_script.h"
#include "game/weapons/shot_gun.h"
#include "game/weapons/triple_gun.h"
#include "gun_fixture.h"

namespace {

// Holds the trigger on guns frame by frame and compares the projectiles spawned with what the
// firing rate allows. The table test builds a gun in its own rig, wakes it with activate() and
// lets hold_fire() record the spawn total after every frame; the last entry gives the output and
// the first shows that the gun fired at once. The tests after it look closer at one gun, turning
// such totals into frame numbers with shot_frames() or stepping by hand around a due shot. Time
// runs at 60 frames a second, so shots fall on whole frames.
const engine::AssetPath kBullet{"Prefabs/Tank/Bullet"}, kFlash{"Prefabs/Tank/fireShoot"};

template <class Gun>
Gun* projectile_gun(test::GunRig& w, float rate, const char* bullet = "Prefabs/Tank/Bullet") {
  Gun* g = w.make_gun<Gun>(rate);
  g->Bullet = {bullet};
  g->AnimFireShoot = kFlash;
  g->AnimExhaust = {"Prefabs/Tank/Exhaust"};
  return g;
}

// Makes a muzzle as a child of the gun, placed in the gun's own coordinates, so make_gun() must
// have set w.gun_object first.
engine::ObjectRef muzzle(test::GunRig& w, const char* name, engine::Vec2 at, float rotation) {
  engine::Object* m = w.s.scene().create_object(name, w.gun_object);
  m->set_local_position({at, 0});
  m->set_local_rotation(rotation);
  return {name, m->handle()};
}

struct TimingCase {
  const char* gun;
  std::function<AbstractGunScript*(test::GunRig&)> build;
  double seconds;
  const char* projectile;
  int64_t expected;
};

using GunTiming = test::GunWorld;

TEST(GunTimingTable, ProjectilesOverTimeForEachGun) {
  // Counts follow from rate and time. In 2.2 s the double gun fires right at 0, 1 and 2 s and left
  // at 0.5 and 1.5 s, five in all. The burst gun ends its first burst at 0.5 s, cools down for 1.0
  // s and fits a second burst between 1.5 and 1.9 s, ten in all.
  const TimingCase cases[] = {
      {"GunScript 0.8 s", [](test::GunRig& w) { return projectile_gun<GunScript>(w, 0.8f); }, 2.0, "Prefabs/Tank/Bullet", 3},
      {"DblGunScript 1.0 s: right, left half a rate later",
       [](test::GunRig& w) { return projectile_gun<DblGunScript>(w, 1.0f); }, 2.2, "Prefabs/Tank/Bullet", 5},
      {"GunBurstScript 1.0 s: two bursts of five",
       [](test::GunRig& w) { return projectile_gun<GunBurstScript>(w, 1.0f); }, 2.0, "Prefabs/Tank/Bullet", 10},
      {"ShotGun 1.2 s: six pellets a trigger",
       [](test::GunRig& w) { return projectile_gun<ShotGun>(w, 1.2f, "Prefabs/Tank/Pellet"); }, 1.3, "Prefabs/Tank/Pellet", 12},
      {"TripleGun 0.9 s",
       [](test::GunRig& w) {
         auto* g = w.make_gun<TripleGun>(0.9f);
         g->Bullet = kBullet;
         g->AnimFireShoot = kFlash;
         g->m_position_gun_1 = muzzle(w, "m1", {-0.06f, 0.46f}, 6);
         g->m_position_gun_2 = muzzle(w, "m2", {0, 0.46f}, 0);
         g->m_position_gun_3 = muzzle(w, "m3", {0.06f, 0.46f}, -6);
         return g;
       },
       1.0, "Prefabs/Tank/Bullet", 6},
      {"GunSawScript 0.7 s",
       [](test::GunRig& w) {
         auto* g = w.make_gun<GunSawScript>(0.7f);
         g->Bullet = {"Prefabs/Tank/SawDisc"};
         return g;
       },
       1.0, "Prefabs/Tank/SawDisc", 2},
      {"LaserGunScript 0.9 s",
       [](test::GunRig& w) {
         auto* g = w.make_gun<LaserGunScript>(0.9f);
         g->Bullet = {"Prefabs/Tank/Laser"};
         return g;
       },
       1.0, "Prefabs/Tank/Laser", 2},
      {"GunR300 0.6 s: shells",
       [](test::GunRig& w) {
         auto* g = w.make_gun<GunR300>(0.6f);
         g->m_bullet = {"Prefabs/Tank/Shell"};
         g->m_bullet_rocket = {"Prefabs/Tank/Rocket"};
         return g;
       },
       2.0, "Prefabs/Tank/Shell", 4},
  };
  for (auto& c : cases) {
    test::GunRig w;
    AbstractGunScript* gun = c.build(w);
    w.activate();
    auto counts = w.hold_fire(gun, c.seconds, c.projectile);
    EXPECT_EQ(counts.back(), c.expected) << c.gun;
    EXPECT_GE(counts.front(), 1) << c.gun << ": fires on the first trigger";
  }
}

TEST_F(GunTiming, SingleGunRepeatsEveryRateToTheFrame) {
  auto* gun = projectile_gun<GunScript>(*this, 0.8f);
  activate();
  auto frames = test::shot_frames(hold_fire(gun, 3.0, "Prefabs/Tank/Bullet"));
  // A hold of 3 s covers shots near 0, 0.8, 1.6 and 2.4 s; the next is due at 3.2 s.
  ASSERT_EQ(frames.size(), 4u);
  EXPECT_EQ(frames[0], 0);
  for (std::size_t i = 1; i < frames.size(); ++i) {
    EXPECT_GE(frames[i] - frames[i - 1], 48) << "0.8 s at 60 frames a second";
    EXPECT_LE(frames[i] - frames[i - 1], 49);
  }
}

TEST_F(GunTiming, DoubleGunFiresRightBarrelThenLeftHalfARateLater) {
  auto* gun = projectile_gun<DblGunScript>(*this, 1.0f);
  gun->m_distance_between_gun = 0.25f;
  activate();
  gun->Shoot();
  s.step();
  auto first = live("Bullet");
  ASSERT_EQ(first.size(), 1u);
  EXPECT_NEAR(first[0]->position().x, 0.25f, 0.02f) << "right barrel at once";
  // 29 frames, about 0.483 s, have now passed, so the left barrel is not due yet; two more frames
  // pass 0.5 s without another Shoot().
  s.step(28);
  EXPECT_EQ(spawned("Prefabs/Tank/Bullet"), 1);
  s.step(2);
  EXPECT_EQ(spawned("Prefabs/Tank/Bullet"), 2) << "left barrel at t = 0.5";
  auto both = live("Bullet");
  ASSERT_EQ(both.size(), 2u);
  // Taking the smaller x finds the left bullet without relying on the order in which live() lists
  // the two.
  float left_x = std::min(both[0]->position().x, both[1]->position().x);
  EXPECT_NEAR(left_x, -0.25f, 0.02f);
}

TEST_F(GunTiming, RocketPeriodIsItsMultipleOfTheWorkingRate) {
  auto* gun = make_gun<GunR300>(0.2f);  // the shooting-rate buff's value
  gun->m_bullet = {"Prefabs/Tank/Shell"};
  gun->m_bullet_rocket = {"Prefabs/Tank/Rocket"};
  activate();
  // Rockets come every 1.6 s, eight times the 0.2 s rate, which is 96 frames; the hold of 210
  // frames covers shots near frames 0, 96 and 192.
  auto frames = test::shot_frames(hold_fire(gun, 3.5, "Prefabs/Tank/Rocket"));
  ASSERT_EQ(frames.size(), 3u) << "at 0, 1.6 and 3.2 s";
  EXPECT_NEAR(frames[1] - frames[0], 96, 1);
  EXPECT_NEAR(frames[2] - frames[1], 96, 1);
}

TEST_F(GunTiming, FreshlyEnabledR300FiresBothWeaponsAtOnce) {
  auto* gun = make_gun<GunR300>(0.6f);
  gun->m_bullet = {"Prefabs/Tank/Shell"};
  gun->m_bullet_rocket = {"Prefabs/Tank/Rocket"};
  activate();
  gun->Shoot();
  // Ten frames are about 0.17 s, well inside the 0.6 s rate, so the second pair depends on the
  // cooldowns clearing when the gun is enabled.
  s.step(10);
  gun_object->set_active(false);
  gun_object->set_active(true);
  gun->Shoot();
  EXPECT_EQ(spawned("Prefabs/Tank/Shell"), 2);
  EXPECT_EQ(spawned("Prefabs/Tank/Rocket"), 2);
}

}  // namespace
