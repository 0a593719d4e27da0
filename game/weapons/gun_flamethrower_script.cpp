/*
 * Spawns one flame at the start and switches it instead of firing shots: Shoot() refills a
 * countdown, update() runs it down and puts the flame out at zero.
 */
#include "game/weapons/gun_flamethrower_script.h"

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "game/damage/flamethrower_script.h"

void GunFlamethrowerScript::on_enable() {
  m_cooldown = 0;
  set_flame(false);
}

void GunFlamethrowerScript::on_start() {
  engine::Vec2 p = object().position().xy();
  engine::Object* fire = spawn_attached(m_fire, p + object().up() * (m_position_fire + muzzle_distance()));
  if (!fire) return;
  m_fire_instance = fire->handle();
  if (auto* f = fire->get_component_in_children<FlamethrowerScript>()) m_flamethrower_script = f->weak_self<FlamethrowerScript>();
  set_flame(false);
}

void GunFlamethrowerScript::update() {
  // Returns early once the flame is out, so set_flame(false) runs once per burn-out and not on
  // every update.
  if (m_cooldown <= 0) return;
  m_cooldown -= time().delta_time();
  if (m_cooldown <= 0) set_flame(false);
}

void GunFlamethrowerScript::Shoot() {
  ++shots_requested_;
  m_cooldown = m_shooting_rate;
  if (!m_is_shooting) set_flame(true);
}

void GunFlamethrowerScript::set_flame(bool on) {
  m_is_shooting = on;
  // Empty when no flame could be spawned; the gun then only tracks its own state.
  if (FlamethrowerScript* f = m_flamethrower_script.get()) f->SetPlayFire(on);
}
