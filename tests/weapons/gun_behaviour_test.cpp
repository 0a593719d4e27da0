// Where guns put their shots, what they hand over, and the rules of the burst, the shotgun's
// sounds and the flamethrower.
#include <gtest/gtest.h>

#include "game/damage/abstract_damage.h"
#include "game/projectiles/bullet_script.h"
#include "game/weapons/dbl_gun_script.h"
#include "game/weapons/gun_burst_script.h"
#include "game/weapons/gun_flamethrower_script.h"
#include "game/weapons/gun_r300.h"
#include "game/weapons/gun_script.h"
#include "game/weapons/laser_gun_script.h"
#include "game/weapons/shot_gun.h"
#include "gun_fixture.h"

namespace {

using Guns = test::GunWorld;
// Fires guns by single triggers and checks where projectiles appear, what damage they carry, and
// how bursts, sounds and flames follow the clock. Tests build an inactive gun, set its fields,
// call activate() to enable it and run one frame, then call Shoot() and read live objects or the
// pool's spawn counts. The later rounds of a burst need the scene to be stepped. Spawn counts are
// running totals, so they still include projectiles that have gone back to the pool.
const char* const kBulletPath = "Prefabs/Tank/Bullet";

GunScript* single_gun(test::GunRig& w, float rate = 0.8f) {
  auto* g = w.make_gun<GunScript>(rate);
  g->Bullet = {kBulletPath};
  g->AnimFireShoot = {"Prefabs/Tank/fireShoot"};
  g->AnimExhaust = {"Prefabs/Tank/Exhaust"};
  return g;
}

// Null unless exactly one object matched, so zero and several both count as a miss; tests that
// dereference the result directly rely on one match.
engine::Object* only(const std::vector<engine::Object*>& v) { return v.size() == 1 ? v[0] : nullptr; }

TEST_F(Guns, ShotStartsAtTheFrontOfTheGunSpriteFlashAndExhaustRideAlong) {
  GunScript* gun = single_gun(*this);
  // Turning the turret turns its child gun too: 90 degrees takes up to -x, so ahead is negative x
  // and behind is positive x.
  gun_object->parent()->set_rotation(90);  // facing -x
  activate();
  gun->Shoot();
  // Gun 0.6 long: front end 0.3 ahead; the bullet (0.325 long) starts there, centre 0.1625 further.
  engine::Object* bullet = only(live("Bullet"));
  ASSERT_NE(bullet, nullptr);
  EXPECT_NEAR(bullet->position().x, -0.4625f, 1e-3);
  EXPECT_NEAR(bullet->position().y, 0, 1e-3);
  float tilt = bullet->rotation() - 90;
  EXPECT_TRUE(tilt >= -2.001f && tilt <= 1.001f) << tilt;

  engine::Object* flash = gun_object->find("fireShoot");
  ASSERT_NE(flash, nullptr) << "the flash is a child of the gun";
  EXPECT_NEAR(flash->position().x, -(0.3f + 0.225f), 1e-3);
  engine::Object* exhaust = gun_object->find("Exhaust");
  ASSERT_NE(exhaust, nullptr);
  EXPECT_NEAR(exhaust->position().x, 0.3f + 0.3f, 1e-3) << "behind the gun by its half length and the puff's";

  // The flash's animation ends it: it leaves the gun and returns to the pool.
  s.step_seconds(0.5);
  EXPECT_EQ(gun_object->find("fireShoot"), nullptr);
  EXPECT_EQ(gun_object->find("Exhaust"), nullptr);
  EXPECT_GE(s.runtime().pool().idle_count("Prefabs/Tank/fireShoot"), 1);
}

TEST_F(Guns, ProjectilesCarryTheGunsDamage) {
  GunScript* gun = single_gun(*this);
  gun->set_Damage(20);
  activate();
  gun->Shoot();
  auto* d = only(live("Bullet"))->get_component<AbstractDamage>();
  EXPECT_EQ(d->Damage(), 20);
  // 20 damage gives a minimum of 14, seven tenths of it; the rocket test below has the same ratio,
  // 70 of 100.
  EXPECT_EQ(d->m_min_damage, 14);
}

TEST_F(Guns, R300RocketCarriesFiveTimesTheDamage) {
  auto* gun = make_gun<GunR300>(0.6f);
  gun->m_bullet = {"Prefabs/Tank/Shell"};
  gun->m_bullet_rocket = {"Prefabs/Tank/Rocket"};
  gun->set_Damage(20);
  activate();
  gun->Shoot();
  EXPECT_EQ(only(live("Shell"))->get_component<AbstractDamage>()->Damage(), 20);
  auto* rocket = only(live("Rocket"))->get_component<AbstractDamage>();
  EXPECT_EQ(rocket->Damage(), 100);
  EXPECT_EQ(rocket->m_min_damage, 70);
}

TEST_F(Guns, BurstRefusesDuringItsBurstAndItsCooldown) {
  auto* gun = make_gun<GunBurstScript>(1.0f);
  gun->Bullet = {kBulletPath};
  activate();
  gun->Shoot();
  s.step_seconds(0.2);
  EXPECT_TRUE(gun->m_is_shoot);
  gun->Shoot();  // mid-burst
  s.step_seconds(0.35);
  EXPECT_FALSE(gun->m_is_shoot);
  EXPECT_EQ(spawned(kBulletPath), 5) << "one burst of five, over 0.4 s";
  // The burst ended with its last wait, at 0.5 s; the cooldown of 1.0 s runs from there.
  for (double t : {0.6, 1.4}) {
    // Steps only the time left until t on the scene clock, since the extra frame at the end of a
    // pass has already moved it.
    s.step_seconds(t - s.runtime().time().time());
    gun->Shoot();
    s.step();
    EXPECT_EQ(spawned(kBulletPath), 5) << "cooling down at " << t << " s";
  }
  // This brings the clock to about 1.57 s, past the end of the cooldown near 1.5 s.
  s.step_seconds(0.15);
  gun->Shoot();
  s.step();
  EXPECT_EQ(spawned(kBulletPath), 6) << "ready 1.0 s after the burst's end";
}

TEST_F(Guns, BurstWithNoGapFiresOneShotPerTrigger) {
  auto* gun = make_gun<GunBurstScript>(0.5f);
  gun->Bullet = {kBulletPath};
  gun->m_time_shoot = 0;
  activate();
  // 1.1 s is 66 frames, which leaves out the shot that would be due at 1.5 s.
  auto counts = hold_fire(gun, 1.1, kBulletPath);
  EXPECT_EQ(counts.back(), 3) << "at 0, 0.5 and 1.0 s";
  EXPECT_FALSE(gun->m_is_shoot);
}

TEST_F(Guns, BurstMarkClearsWhenTheGunIsEnabledAgain) {
  auto* gun = make_gun<GunBurstScript>(1.0f);
  gun->Bullet = {kBulletPath};
  activate();
  gun->Shoot();
  s.step(3);
  // The gun goes off three frames into the burst, with rounds still to come; the mark must be
  // clear right after enabling, before another frame runs.
  gun_object->set_active(false);
  gun_object->set_active(true);
  EXPECT_FALSE(gun->m_is_shoot);
  gun->Shoot();
  s.step();
  EXPECT_TRUE(gun->m_is_shoot) << "a new burst may start";
}

TEST_F(Guns, ShotSoundsRotateAndAnEmptyListIsSilent) {
  struct Case {
    bool more_sounds;
    std::vector<std::string> list;
    std::vector<std::string> expected;  // one per trigger (the shotgun sounds once a trigger)
  } cases[] = {
      {false, {}, {"shot_shotgun", "shot_shotgun"}},
      {true, {"shot_double_a", "shot_double_b"}, {"shot_double_a", "shot_double_b", "shot_double_a"}},
      {true, {}, {}},
  };
  for (auto& c : cases) {
    test::GunRig w;
    auto* gun = w.make_gun<ShotGun>(0.1f);
    gun->Bullet = {"Prefabs/Tank/Pellet"};
    gun->SoundShoot = "shot_shotgun";
    gun->m_is_more_sounds = c.more_sounds;
    gun->m_list_sound_shoot = c.list;
    w.activate();
    // At least two triggers, so that the silent case still fires: its 0 expected sounds go with 6
    // * 2 = 12 pellets.
    int triggers = std::max<int>(int(c.expected.size()), 2);
    for (int i = 0; i < triggers; ++i) {
      gun->Shoot();
      if (i < int(c.expected.size())) {
        EXPECT_EQ(gun->last_sound(), c.expected[std::size_t(i)]);
      }
      // Seven frames are about 0.117 s, just over the 0.1 s rate, so the next trigger is not
      // refused.
      w.s.step(7);
    }
    EXPECT_EQ(gun->sounds_played(), int(c.expected.size()));
    EXPECT_EQ(w.spawned("Prefabs/Tank/Pellet"), 6 * triggers) << "silent or not, it fires";
  }
}

TEST_F(Guns, ShotgunPelletsSpreadAndFlyWhereTheyPoint) {
  auto* gun = make_gun<ShotGun>(1.0f);
  gun->Bullet = {"Prefabs/Tank/Pellet"};
  gun->m_distance_between_gun = 0.25f;
  gun->m_distance_shoot = 0.6f;
  activate();
  gun->Shoot();
  auto pellets = live("Pellet");
  ASSERT_EQ(pellets.size(), 6u);
  int left = 0;
  for (engine::Object* p : pellets) {
    left += p->position().x < 0;
    // Taking off the gun's half length of 0.3 and a further 0.05 leaves the part that varies, from
    // 0.01 up to m_distance_shoot.
    float ahead = p->position().y - (0.3f + 0.05f);
    EXPECT_TRUE(ahead >= 0.0099f && ahead <= 0.6001f) << ahead;
    EXPECT_NEAR(std::abs(p->position().x), 0.25f, 1e-3);
  }
  EXPECT_EQ(left, 3);
  s.step();
  for (engine::Object* p : pellets) {
    auto* rb = p->get_component<engine::Rigidbody>();
    ASSERT_NE(rb, nullptr);
    engine::Vec2 v = rb->velocity(), up = p->up();
    // The cross product of two vectors is zero when they lie on one line, so this holds whatever
    // angle the pellet was given.
    EXPECT_NEAR(v.x * up.y - v.y * up.x, 0, 0.05f) << "velocity along the pellet's own heading";
  }
}

TEST_F(Guns, FlamethrowerBurnsTwoSecondsAfterTheLastTrigger) {
  auto* gun = make_gun<GunFlamethrowerScript>(0.8f);
  activate();
  // Adding 0.5 rounds to the nearest frame, so 1.9 s gives 114; plain truncation would lose a
  // frame whenever the product fell just under a whole number.
  auto frames = [](double s) { return int(s * 60 + 0.5); };
  for (int i = 0; i < frames(0.5); ++i) {
    gun->Shoot();
    s.step();
  }
  EXPECT_TRUE(gun->m_is_shooting);
  s.step(frames(1.9));
  EXPECT_TRUE(gun->m_is_shooting) << "still burning 1.9 s after the last call";
  // 114 + 12 = 126 frames, or 2.1 s since the last Shoot(), just past the two seconds.
  s.step(frames(0.2));
  EXPECT_FALSE(gun->m_is_shooting);
  gun->Shoot();
  gun_object->set_active(false);
  gun_object->set_active(true);
  EXPECT_FALSE(gun->m_is_shooting) << "enabling puts the flame out";
  EXPECT_LE(gun->m_cooldown, 0);
}

}  // namespace
