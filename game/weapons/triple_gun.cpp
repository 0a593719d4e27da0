/*
 * Fires three muzzles on one shared cooldown. Shoot() passes each reference to fire_muzzle(),
 * which takes position and heading from the muzzle object, not from the gun, and spawns flash and
 * bullet by them.
 */
#include "game/weapons/triple_gun.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/pool/object_pool.h"

void TripleGun::update() {
  if (m_shoot_cooldown > 0) m_shoot_cooldown -= time().delta_time();
}

void TripleGun::Shoot() {
  ++shots_requested_;
  if (m_shoot_cooldown > 0) return;
  m_shoot_cooldown = ShootingRate;
  play_shot(SoundShoot, 0.5f, 1.0f);
  fire_muzzle(m_position_gun_1);
  fire_muzzle(m_position_gun_2);
  fire_muzzle(m_position_gun_3);
}

void TripleGun::fire_muzzle(const engine::ObjectRef& ref) {
  engine::Object* muzzle = ref.get();
  if (!muzzle) {
    engine::log_once("triple-gun-muzzle:" + ref.path, "TripleGun: muzzle '" + ref.path + "' not found");
    // Only this muzzle is skipped; the others still fire and the cooldown stays spent.
    return;
  }
  engine::Vec2 at = muzzle->position().xy();
  float heading = muzzle->rotation();
  if (!AnimFireShoot.empty())
    runtime().pool().spawn(AnimFireShoot.path, at + muzzle->up() * m_distance_AnimFireShoot, heading, &object());
  play_shot(SoundShoot, 0.5f, 1.0f);
  arm(spawn(Bullet, at, heading), m_damage);
}
