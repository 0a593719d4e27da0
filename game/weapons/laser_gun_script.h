#pragma once
// Fires an instant beam from the front end of the gun.
#include "game/weapons/abstract_gun_script.h"

class LaserGunScript : public AbstractGunScript {
  TREADFIRE_COMPONENT(LaserGunScript)
 public:
  engine::AssetPath Bullet;  // the beam
  engine::AssetPath AnimFireShoot;
  float m_shoot_cooldown = 0;
  SpriteBounds m_bound_fire_shoot;

  void on_start() override;
  void update() override;
  void Shoot() override;

  static void fields(engine::Fields<LaserGunScript>& f) {
    f.inherit<AbstractGunScript>().add("Bullet", &LaserGunScript::Bullet, engine::ResourceKind::Template).add("AnimFireShoot", &LaserGunScript::AnimFireShoot, engine::ResourceKind::Template);
  }
};
