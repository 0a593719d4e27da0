/*
 * Shoot() starts the burst routine, and m_is_shoot turns further triggers away until that routine
 * has fired its last shot and set the cooldown.
 */
#pragma once
// Fires a burst (one shot every m_time_shoot for m_time_max_shoot), then cools down.
#include "engine/core/routine.h"
#include "game/weapons/gun_script.h"

class GunBurstScript : public GunScript {
  TREADFIRE_COMPONENT(GunBurstScript)
 public:
  float m_time_shoot = 0.1f;
  float m_time_max_shoot = 0.5f;
  bool m_is_shoot = false;

  // A burst stopped midway never reaches the line that clears this flag; left set, it would block
  // Shoot().
  void on_enable() override { m_is_shoot = false; }
  void Shoot() override;

  static void fields(engine::Fields<GunBurstScript>& f) {
    f.inherit<GunScript>()
        .add("m_time_shoot", &GunBurstScript::m_time_shoot)
        .add("m_time_max_shoot", &GunBurstScript::m_time_max_shoot);
  }

 private:
  engine::Routine burst();
};
