#include "game/weapons/laser_gun_script.h"

#include "engine/core/object.h"
#include "engine/core/runtime.h"

void LaserGunScript::on_start() {
  m_shoot_cooldown = 0;
  m_bound_fire_shoot = template_bounds(runtime(), AnimFireShoot);
}

void LaserGunScript::update() {
  if (m_shoot_cooldown > 0) m_shoot_cooldown -= time().delta_time();
}

void LaserGunScript::Shoot() {
  ++shots_requested_;
  if (m_shoot_cooldown > 0) return;
  m_shoot_cooldown = ShootingRate;
  spawn_attached(AnimFireShoot, muzzle_point(m_bound_fire_shoot));
  play_shot(SoundShoot, 0.5f, 1.0f);
  // The beam starts at the gun's front end; its own length is not added.
  engine::Vec2 start = object().position().xy() + object().up() * muzzle_distance();
  arm(spawn(Bullet, start, object().rotation()), m_damage);
}
