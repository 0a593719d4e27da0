// Each player tank template carries its own gun, wired to projectiles that exist.
#include <gtest/gtest.h>

#include <string>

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

struct TankGun {
  int type;
  std::string_view gun;
  const char* projectile;
  int64_t first_trigger;  // projectiles out of the first trigger, within one frame
};

TEST(TankGuns, EveryTankFiresItsOwnProjectiles) {
  const TankGun cases[] = {
      {1, "GunScript", "Prefabs/Tank/Bullet", 1},     {2, "DblGunScript", "Prefabs/Tank/Bullet", 1},
      {3, "GunBurstScript", "Prefabs/Tank/Bullet", 1}, {4, "ShotGun", "Prefabs/Tank/Pellet", 6},
      {5, "TripleGun", "Prefabs/Tank/Bullet", 3},     {6, "GunSawScript", "Prefabs/Tank/SawDisc", 1},
      {7, "LaserGunScript", "Prefabs/Tank/Laser", 1}, {8, "GunR300", "Prefabs/Tank/Shell", 1},
  };
  for (auto& c : cases) {
    test::GunRig w;
    std::string path = "Prefabs/Tank/Player/Tank_" + std::to_string(c.type);
    engine::Object* tank = w.s.runtime().pool().spawn(path, engine::Vec2{0, 0}, 0);
    ASSERT_NE(tank, nullptr) << path;
    w.s.step();
    engine::Object* gun_object = tank->find("turret/gun");
    ASSERT_NE(gun_object, nullptr) << path;
    auto* gun = gun_object->get_component<AbstractGunScript>();
    ASSERT_NE(gun, nullptr) << path;
    EXPECT_EQ(gun->type_name(), c.gun) << path;
    gun->Shoot();
    w.s.step();
    EXPECT_EQ(w.spawned(c.projectile), c.first_trigger) << path;
    EXPECT_GE(gun->sounds_played(), 1) << path;
    if (c.type == 8) {
      EXPECT_EQ(w.spawned("Prefabs/Tank/Rocket"), 1) << "the rocket leaves with the first shell";
    }
  }
}

}  // namespace
