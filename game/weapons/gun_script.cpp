/*
 * Measures the sprites once in on_start(), then turns each trigger that finds the cooldown run out
 * into one shot. Shoot() restarts the cooldown and hands over to fire_one(), which calls the
 * placing helpers in turn. Those work from the cached bounds, so on_start() has to run before the
 * first shot.
 */
#include "game/weapons/gun_script.h"

#include "engine/core/object.h"
#include "engine/core/runtime.h"

void GunScript::on_start() {
  m_shoot_cooldown = 0;
  m_bounds_gun = own_bounds();
  m_bound_bullet = template_bounds(runtime(), Bullet);
  m_bound_fire_shoot = template_bounds(runtime(), AnimFireShoot);
  m_bound_exhaust = template_bounds(runtime(), AnimExhaust);
}

void GunScript::update() {
  if (m_shoot_cooldown > 0) m_shoot_cooldown -= time().delta_time();
}

void GunScript::Shoot() {
  ++shots_requested_;
  if (!ready()) return;
  m_shoot_cooldown = ShootingRate;
  fire_one(-2, 2);
}

void GunScript::fire_one(int tilt_min, int tilt_max) {
  place_flash({});
  play_shot(SoundShoot, 0.5f, 1.0f);
  if (engine::Object* bullet = place_bullet({})) {
    // The velocity was set along the gun when it spawned: the tilt turns the sprite only.
    turn(bullet, float(random_degrees(tilt_min, tilt_max)));
    arm(bullet, m_damage);
  }
  place_exhaust(1.0f, {});
}

engine::Object* GunScript::place_flash(engine::Vec2 offset) {
  return spawn_attached(AnimFireShoot, muzzle_point(m_bound_fire_shoot) + offset);
}

engine::Object* GunScript::place_bullet(engine::Vec2 offset) {
  return spawn(Bullet, muzzle_point(m_bound_bullet) + offset, object().rotation());
}

engine::Object* GunScript::place_exhaust(float factor, engine::Vec2 offset) {
  if (AnimExhaust.empty()) return nullptr;
  engine::Vec2 p = object().position().xy();
  float back = factor * (muzzle_distance() + m_bound_fire_shoot.scale.y * m_bound_exhaust.half_size.y);
  return spawn_attached(AnimExhaust, p - object().up() * back + offset);
}
