/*
 * Each accepted trigger fires the right barrel immediately and starts a routine that fires the
 * left one later.
 */
#include "game/weapons/dbl_gun_script.h"

#include "engine/core/object.h"

void DblGunScript::Shoot() {
  ++shots_requested_;
  if (!ready()) return;
  // Set before the routine starts, because second_shot() halves this value for its wait: 0.8 gives
  // about 0.4 s.
  m_shoot_cooldown = ShootingRate;
  stop_routine(second_shot_);
  second_shot_ = start_routine(second_shot());
  fire_barrel(+1);
}

void DblGunScript::fire_barrel(int side) {
  engine::Vec2 offset = barrel(side);
  place_flash(offset);
  play_next_sound(0.5f);
  arm(place_bullet(offset), m_damage);
  place_exhaust(m_distance_exhaust, offset);
}

engine::Routine DblGunScript::second_shot() {
  co_await engine::wait_seconds(m_shoot_cooldown * 0.5);
  fire_barrel(-1);
}
