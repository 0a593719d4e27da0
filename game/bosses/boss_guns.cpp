/*
 * Fires the first boss's guns, each on its own timer. update runs the cooldown down, and Shoot
 * returns early until it reaches zero, then resets it, counts the shot and spawns a flash and a
 * bullet from the pool. The rocket gun also sets the rocket's damage and adds an exhaust blast,
 * while the small turret can spin and fire by itself through a routine.
 */
#include "game/bosses/boss_guns.h"

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/pool/object_pool.h"
#include "game/damage/abstract_damage.h"

namespace {
// May end below zero, and Shoot discards the excess: a rate of 0.3 with 0.125 s frames fires every
// third frame, 0.375 s apart.
void cool(engine::Component& c, float& cooldown) {
  if (cooldown > 0) cooldown -= c.time().delta_time();
}
// Parented to the gun, unlike the bullets from spawn_spread.
void flash(engine::Component& c, const engine::AssetPath& path, engine::Object& at, engine::Object& parent) {
  if (path.empty()) return;
  c.runtime().pool().spawn(path.path, at.position(), at.rotation(), &parent);
}
}  // namespace

engine::Object* spawn_spread(engine::Component& gun, const engine::AssetPath& path, engine::Vec2 at, float rotation) {
  if (path.empty()) return nullptr;
  float turn = float(gun.runtime().random().range(-2, 2));
  return gun.runtime().pool().spawn(path.path, at, rotation + turn);
}

void BossMachineGun::update() { cool(*this, m_shoot_cooldown); }

void BossMachineGun::Shoot() {
  if (m_shoot_cooldown > 0) return;
  m_shoot_cooldown = ShootingRate;
  ++shots;
  engine::Object& o = object();
  flash(*this, AnimFireShoot, o, o);
  spawn_spread(*this, Bullet, o.position().xy(), o.rotation());
}

void BossRocketGun::on_create() {
  if (engine::Object* e = object().find("ExhaustPosition")) m_exhaust_position = e->handle();
}

void BossRocketGun::update() { cool(*this, m_shoot_cooldown); }

void BossRocketGun::Shoot() {
  if (m_shoot_cooldown > 0) return;
  m_shoot_cooldown = ShootingRate;
  ++shots;
  engine::Object& o = object();
  flash(*this, AnimFireShoot, o, o);
  // Set on each shot, since a pooled rocket may be reused; one without AbstractDamage is left as
  // it is.
  if (engine::Object* rocket = spawn_spread(*this, Bullet, o.position().xy(), o.rotation()))
    if (auto* d = rocket->get_component<AbstractDamage>()) d->set_Damage(Damage);
  if (!AnimExhaust.empty()) {
    engine::Object* blast = runtime().pool().spawn(AnimExhaust.path, o.position(), o.rotation(), &o);
    if (blast)
      if (engine::Object* at = m_exhaust_position.get()) blast->set_position(at->position());
  }
}

void BossSmallTurret::on_create() {
  if (engine::Object* p = object().find("SmallGun/Pos")) m_start_pos_bullet = p->handle();
}

void BossSmallTurret::update() { cool(*this, m_shoot_cooldown); }

void BossSmallTurret::Shoot() {
  if (m_shoot_cooldown > 0) return;
  // The jitter makes the default 0.1 vary between about 0.08 and 0.12.
  m_shoot_cooldown = ShootingRate + runtime().random().range(-0.02f, 0.02f);
  ++shots;
  engine::Object& o = object();
  engine::Object* muzzle = m_start_pos_bullet.get();
  engine::Vec3 at = muzzle ? muzzle->position() : o.position();
  if (!AnimFireShoot.empty()) runtime().pool().spawn(AnimFireShoot.path, at, o.rotation(), &o);
  spawn_spread(*this, Bullet, at.xy(), o.rotation());
}

void BossSmallTurret::Attack(bool value, float time) {
  // Stopped first, so a repeated call restarts the spin instead of running two at once.
  stop_routine(spin_);
  if (value) spin_ = start_routine(RotateAndShoot(time));
}

engine::Routine BossSmallTurret::RotateAndShoot(float time) {
  float elapsed = 0;
  while (elapsed < time) {
    // The parameter hides the component's time(), hence this->.
    float dt = this->time().delta_time();
    elapsed += dt;
    object().set_local_rotation(object().local_rotation() + m_speed_rot * dt);
    // Asked for every frame; the cooldown decides which calls fire.
    Shoot();
    co_await engine::next_frame();
  }
}
