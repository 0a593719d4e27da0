/*
 * Takes its geometry from three referenced objects instead of sprite sizes, so it caches no
 * bounds. One cooldown covers all three muzzles: Shoot() starts it and update() runs it down.
 */
#pragma once
// Three muzzles, each with its own position and heading, fired together.
#include "engine/assets/object_ref.h"
#include "game/weapons/abstract_gun_script.h"

class TripleGun : public AbstractGunScript {
  TREADFIRE_COMPONENT(TripleGun)
 public:
  engine::AssetPath Bullet;
  engine::AssetPath AnimFireShoot;
  engine::ObjectRef m_position_gun_1, m_position_gun_2, m_position_gun_3;
  // How far ahead of each muzzle, along that muzzle's own up direction, the flash appears; the
  // bullet starts at the muzzle itself.
  float m_distance_AnimFireShoot = 0.1f;
  float m_shoot_cooldown = 0;

  void on_start() override { m_shoot_cooldown = 0; }
  void update() override;
  void Shoot() override;

  static void fields(engine::Fields<TripleGun>& f) {
    f.inherit<AbstractGunScript>()
        .add("Bullet", &TripleGun::Bullet, engine::ResourceKind::Template)
        .add("AnimFireShoot", &TripleGun::AnimFireShoot, engine::ResourceKind::Template)
        .add("m_position_gun_1", &TripleGun::m_position_gun_1)
        .add("m_position_gun_2", &TripleGun::m_position_gun_2)
        .add("m_position_gun_3", &TripleGun::m_position_gun_3)
        .add("m_distance_AnimFireShoot", &TripleGun::m_distance_AnimFireShoot);
  }

 private:
  void fire_muzzle(const engine::ObjectRef& muzzle);
};
