#include "game/weapons/gun_burst_script.h"

void GunBurstScript::Shoot() {
  ++shots_requested_;
  if (!ready() || m_is_shoot) return;
  if (m_time_shoot <= 0) {
    // No gap between shots would mean a burst that never ends: one shot per trigger instead.
    fire_one(-5, 5);
    m_shoot_cooldown = ShootingRate;
    return;
  }
  m_is_shoot = true;
  start_routine(burst());
}

engine::Routine GunBurstScript::burst() {
  // Summed in double with a little slack, so 5 x 0.1 reaches 0.5 and makes exactly 5 shots.
  double elapsed = 0;
  while (elapsed < double(m_time_max_shoot) - 1e-6) {
    fire_one(-5, 5);
    elapsed += double(m_time_shoot);
    co_await engine::wait_seconds(m_time_shoot);
  }
  m_shoot_cooldown = ShootingRate;
  m_is_shoot = false;
}
