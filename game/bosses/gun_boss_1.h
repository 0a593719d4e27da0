#pragma once
// The first boss's weapon set on "turret/gun": what the boss controller calls to fire. The
// weapons do not aim; the controller turns the whole turret.
#include "engine/core/weak.h"
#include "game/weapons/abstract_gun_script.h"

class BossMachineGun;
class BossRocketGun;
class BossSmallTurret;
class LaserGun;

class GunBoss_1 : public AbstractGunScript {
  TREADFIRE_COMPONENT(GunBoss_1)
 public:
  engine::Weak<LaserGun> m_laser_gun;
  engine::Weak<BossMachineGun> m_machine_gun_1, m_machine_gun_2;
  engine::Weak<BossRocketGun> m_rocket_gun_1, m_rocket_gun_2;
  engine::Weak<BossSmallTurret> m_small_turret;

  void LaserEnable(bool value);
  void ShootMachineGun_1();
  void ShootMachineGun_2();
  void ShootRocket_1();
  void ShootRocket_2();
  void SetAttackSmallGun(float time);
  void Shoot() override;

  void on_create() override;

  static void fields(engine::Fields<GunBoss_1>& f) { f.inherit<AbstractGunScript>(); }

 private:
  void find_parts();
};
