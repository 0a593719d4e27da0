/*
 * Runs two weapons from one trigger: Shoot() tests the cannon's and the rocket's cooldown
 * separately, so a call may fire either, both or neither. on_start() looks up the muzzle children
 * by name, and muzzle() resolves those references at each shot, falling back to the gun's own
 * position and rotation.
 */
#include "game/weapons/gun_r300.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"

void GunR300::on_start() {
  if (engine::Object* o = object().find("Fire1")) m_position_gun_1 = o->handle();
  if (engine::Object* o = object().find("Fire2")) m_position_gun_2 = o->handle();
  if (engine::Object* o = object().find("Fire2Ex")) m_position_gun_2_exhaust = o->handle();
}

void GunR300::update() {
  float dt = time().delta_time();
  if (m_shoot_cooldown > 0) m_shoot_cooldown -= dt;
  if (m_shoot_cooldown_rocket > 0) m_shoot_cooldown_rocket -= dt;
}

engine::Object* GunR300::muzzle(const engine::Weak<engine::Object>& ref, const char* name) {
  if (engine::Object* o = ref.get()) return o;
  engine::log_once(std::string("r300-muzzle:") + name, std::string("GunR300: no child '") + name + "', firing from the gun");
  return &object();
}

void GunR300::Shoot() {
  ++shots_requested_;
  if (m_shoot_cooldown <= 0) {
    m_shoot_cooldown = ShootingRate;
    engine::Object* fire1 = muzzle(m_position_gun_1, "Fire1");
    spawn(m_anim_fire_shoot, fire1->position().xy(), fire1->rotation());
    play_shot(SoundShoot, 0.5f, 1.0f);
    arm(spawn(m_bullet, fire1->position().xy(), fire1->rotation()), m_damage);
  }
  if (m_shoot_cooldown_rocket <= 0) {
    // Worked out anew at every launch, so a changed ShootingRate counts from the next rocket on:
    // 0.8 x 8 = 6.4 s with the defaults.
    m_shoot_cooldown_rocket = ShootingRate * m_shooting_rate_rocket;
    engine::Object* fire2 = muzzle(m_position_gun_2, "Fire2");
    engine::Object* exhaust = muzzle(m_position_gun_2_exhaust, "Fire2Ex");
    spawn(m_anim_fire_shoot, fire2->position().xy(), fire2->rotation());
    spawn(m_anim_exhaust, exhaust->position().xy(), exhaust->rotation());
    play_shot(m_sound_shoot_2, 0.5f, 1.0f);
    // With the default damage of 10 the rocket carries 5 x 10 = 50.
    arm(spawn(m_bullet_rocket, fire2->position().xy(), fire2->rotation()), kRocketDamageFactor * m_damage);
  }
}
