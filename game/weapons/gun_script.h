#pragma once
// The single-barrel gun, and the settings every projectile gun shares (the double gun, the
// shotgun and the burst gun build on it).
#include "game/weapons/abstract_gun_script.h"

class GunScript : public AbstractGunScript {
  TREADFIRE_COMPONENT(GunScript)
 public:
  engine::AssetPath Bullet;
  engine::AssetPath AnimFireShoot;
  engine::AssetPath AnimExhaust;  // optional
  float m_shoot_cooldown = 0;
  SpriteBounds m_bounds_gun, m_bound_bullet, m_bound_fire_shoot, m_bound_exhaust;

  void on_start() override;
  void update() override;
  void Shoot() override;

  static void fields(engine::Fields<GunScript>& f) {
    f.inherit<AbstractGunScript>()
        .add("Bullet", &GunScript::Bullet, engine::ResourceKind::Template)
        .add("AnimFireShoot", &GunScript::AnimFireShoot, engine::ResourceKind::Template)
        .add("AnimExhaust", &GunScript::AnimExhaust, engine::ResourceKind::Template);
  }

 protected:
  bool ready() const { return m_shoot_cooldown <= 0; }
  // Flash, sound, tilted bullet, exhaust: one shot of the single barrel.
  void fire_one(int tilt_min, int tilt_max);
  // Each spawn placed at the muzzle, then moved sideways (and forward) by offset.
  engine::Object* place_flash(engine::Vec2 offset);
  engine::Object* place_bullet(engine::Vec2 offset);
  // Behind the gun: factor x (muzzle distance + the flash's scale x the exhaust's half height).
  engine::Object* place_exhaust(float factor, engine::Vec2 offset);
};
