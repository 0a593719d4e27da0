/*
 * Runs its own cooldown and, for each accepted trigger, shows a flash if one is set, plays the
 * sound and launches one disc from the gun's front.
 */
#include "game/weapons/gun_saw_script.h"

#include "engine/core/object.h"
#include "engine/core/runtime.h"

void GunSawScript::on_start() {
  m_shoot_cooldown = 0;
  m_bound_bullet = template_bounds(runtime(), Bullet);
}

void GunSawScript::update() {
  if (m_shoot_cooldown > 0) m_shoot_cooldown -= time().delta_time();
}

void GunSawScript::Shoot() {
  ++shots_requested_;
  if (m_shoot_cooldown > 0) return;
  m_shoot_cooldown = ShootingRate;
  if (!AnimFireShoot.empty()) {
    engine::Object* at = PositionFlashShoot.get();
    spawn_attached(AnimFireShoot, at ? at->position().xy() : muzzle_point({}));
  }
  play_shot(SoundShoot, 0.5f, 1.0f);
  engine::Object* from = m_PositionShoot.get();
  engine::Vec2 start = from ? from->position().xy() : muzzle_point(m_bound_bullet);
  if (engine::Object* disc = spawn(Bullet, start, object().rotation())) {
    // The upper bound is exclusive, so the turn is -2, -1, 0 or 1 degrees.
    turn(disc, float(random_degrees(-2, 2)));
    arm(disc, m_damage);
  }
}
