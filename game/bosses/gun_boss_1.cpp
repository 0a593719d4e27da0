/*
 * Connects the first boss's controller to its weapons by looking up each one by child name and
 * passing calls on through weak handles, so a call for a missing weapon does nothing.
 */
#include "game/bosses/gun_boss_1.h"

#include "engine/core/object.h"
#include "game/bosses/boss_guns.h"
#include "game/bosses/laser_gun.h"
#include "game/damage/part_lookup.h"

void GunBoss_1::on_create() {
  // The base class sets itself up before the parts are looked up.
  AbstractGunScript::on_create();
  find_parts();
}

void GunBoss_1::find_parts() {
  engine::Object& o = object();
  m_laser_gun = weak_of(find_on_child<LaserGun>(o, "LaserGun"));
  m_machine_gun_1 = weak_of(find_on_child<BossMachineGun>(o, "MashineGun_1"));
  m_machine_gun_2 = weak_of(find_on_child<BossMachineGun>(o, "MashineGun_2"));
  m_rocket_gun_1 = weak_of(find_on_child<BossRocketGun>(o, "RocketGun_1"));
  m_rocket_gun_2 = weak_of(find_on_child<BossRocketGun>(o, "RocketGun_2"));
  m_small_turret = weak_of(find_on_child<BossSmallTurret>(o, "SmallTurret"));
}

void GunBoss_1::LaserEnable(bool value) {
  if (auto* l = m_laser_gun.get()) value ? l->StartLaser() : l->StopLaser();
}
void GunBoss_1::ShootMachineGun_1() {
  if (auto* g = m_machine_gun_1.get()) g->Shoot();
}
void GunBoss_1::ShootMachineGun_2() {
  if (auto* g = m_machine_gun_2.get()) g->Shoot();
}
void GunBoss_1::ShootRocket_1() {
  if (auto* g = m_rocket_gun_1.get()) g->Shoot();
}
void GunBoss_1::ShootRocket_2() {
  if (auto* g = m_rocket_gun_2.get()) g->Shoot();
}
// Only ever switches the attack on; the time is handed to the turret.
void GunBoss_1::SetAttackSmallGun(float time) {
  if (auto* t = m_small_turret.get()) t->Attack(true, time);
}
// The general fire call covers just the two machine guns; the laser, the rockets and the small
// turret have their own calls.
void GunBoss_1::Shoot() {
  ShootMachineGun_1();
  ShootMachineGun_2();
}
