/*
 * Keeps the saw gun's settings, its cooldown and the cached disc size; two object references, when
 * set, replace the computed muzzle points of flash and disc.
 */
#pragma once
// Launches one saw disc per shot, from its own launch point when it has one.
#include "engine/assets/object_ref.h"
#include "game/weapons/abstract_gun_script.h"

class GunSawScript : public AbstractGunScript {
  TREADFIRE_COMPONENT(GunSawScript)
 public:
  engine::AssetPath Bullet;
  engine::AssetPath AnimFireShoot;
  // When unset, the flash starts at the gun's front end.
  engine::ObjectRef PositionFlashShoot;
  engine::ObjectRef m_PositionShoot;  // optional
  float m_shoot_cooldown = 0;
  // Measured once in on_start(); a Bullet changed later is still placed by the old size.
  SpriteBounds m_bound_bullet;

  void on_start() override;
  void update() override;
  void Shoot() override;

  static void fields(engine::Fields<GunSawScript>& f) {
    f.inherit<AbstractGunScript>()
        .add("Bullet", &GunSawScript::Bullet, engine::ResourceKind::Template)
        .add("AnimFireShoot", &GunSawScript::AnimFireShoot, engine::ResourceKind::Template)
        .add("PositionFlashShoot", &GunSawScript::PositionFlashShoot)
        .add("m_PositionShoot", &GunSawScript::m_PositionShoot);
  }
};
