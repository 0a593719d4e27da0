// Each player tank template (a variant of one base) carries its own gun, wired to projectiles
// that exist, and its innate resistances.
#include <gtest/gtest.h>

#include <string>

#include "game/damage/damage_script.h"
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

// Spawns the player tank templates by number and checks that a tank's gun is of the expected
// class, fires the expected projectile and comes with the expected resistances. The rig supplies
// only the scene and the spawn counts here; make_gun() is not used, as the gun comes with the
// template under turret/gun. A tank is spawned, stepped one frame, inspected and then fired once.
struct TankGun {
  int type;
  std::string_view gun;
  const char* projectile;
  // One frame leaves out later rounds: the double gun's left barrel and the rest of a burst are
  // not counted, so both list 1.
  int64_t first_trigger;  // projectiles out of the first trigger, within one frame
  DamageScript::ResistBlock resists;  // fire, ice, plasma, acid
};

TEST(TankGuns, EveryTankFiresItsOwnProjectiles) {
  const TankGun cases[] = {
      {1, "GunScript", "Prefabs/Tank/Bullet", 1, {0, 0, 0, 0}},
      {2, "DblGunScript", "Prefabs/Tank/Bullet", 1, {0, 0, 0, 0}},
      {3, "GunBurstScript", "Prefabs/Tank/Bullet", 1, {0, 0, 0, 0}},
      {4, "ShotGun", "Prefabs/Tank/Pellet", 6, {10, 10, 0, 10}},
      {5, "TripleGun", "Prefabs/Tank/Bullet", 3, {15, 15, 15, 15}},
      {6, "GunSawScript", "Prefabs/Tank/SawDisc", 1, {0, 25, 0, 25}},
      {7, "LaserGunScript", "Prefabs/Tank/Laser", 1, {20, 20, 40, 20}},
      {8, "GunR300", "Prefabs/Tank/Shell", 1, {30, 0, 0, 0}},
  };
  for (auto& c : cases) {
    // A new rig per tank keeps the spawn totals apart, since tanks 1, 2, 3 and 5 share one bullet
    // template.
    test::GunRig w;
    std::string path = "Prefabs/Tank/Player/Tank_" + std::to_string(c.type);
    engine::Object* tank = w.s.runtime().pool().spawn(path, engine::Vec2{0, 0}, 0);
    ASSERT_NE(tank, nullptr) << path;
    w.s.step();
    auto* damage = tank->get_component<DamageScript>();
    ASSERT_NE(damage, nullptr) << path;
    EXPECT_EQ(damage->buff_resists(), c.resists) << path;
    ASSERT_EQ(tank->find("turret/gun")->component_count(), 2u) << path << ": the gun replaces the base's, not joins it";
    engine::Object* gun_object = tank->find("turret/gun");
    ASSERT_NE(gun_object, nullptr) << path;
    // Looked up by the base class, so one lookup serves all the guns; type_name() then tells which
    // one it is.
    auto* gun = gun_object->get_component<AbstractGunScript>();
    ASSERT_NE(gun, nullptr) << path;
    EXPECT_EQ(gun->type_name(), c.gun) << path;
    gun->Shoot();
    w.s.step();
    EXPECT_EQ(w.spawned(c.projectile), c.first_trigger) << path;
    EXPECT_GE(gun->sounds_played(), 1) << path;
    // The table counts shells for tank 8, so its rocket, which has its own template, is checked
    // apart.
    if (c.type == 8) {
      EXPECT_EQ(w.spawned("Prefabs/Tank/Rocket"), 1) << "the rocket leaves with the first shell";
    }
  }
}

}  // namespace
