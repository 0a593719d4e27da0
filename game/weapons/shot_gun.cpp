#include "game/weapons/shot_gun.h"

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "game/projectiles/bullet_script.h"

void ShotGun::Shoot() {
  ++shots_requested_;
  if (!ready()) return;
  m_shoot_cooldown = ShootingRate;
  stop_all_routines();

  place_flash(barrel(-1));
  for (int i = 0; i < kPelletsPerBarrel; ++i) pellet(-1);
  place_exhaust(m_distance_exhaust, barrel(-1));

  place_flash(barrel(+1));
  play_next_sound(0.9f);
  for (int i = 0; i < kPelletsPerBarrel; ++i) pellet(+1);
  place_exhaust(m_distance_exhaust, barrel(+1));
}

void ShotGun::pellet(int side) {
  auto& random = runtime().random();
  // Both forms land between 0.01 and m_distance_shoot ahead of the muzzle.
  float ahead = side > 0 ? random.range(0.01f, m_distance_shoot) : -random.range(-m_distance_shoot, 0.01f);
  engine::Object* p = place_bullet(barrel(side) + object().up() * ahead);
  if (!p) return;
  turn(p, float(random_degrees(-10, 10)));
  arm(p, m_damage);
  // Unlike the other guns the turn is a real spread: the pellet flies where it points.
  if (auto* bullet = p->get_component<BulletScript>()) bullet->UpdateVelocity();
}
