#pragma once
// Two barrels fired together, three pellets each, spread and scattered forward.
#include "game/weapons/twin_barrel_gun.h"

class ShotGun : public TwinBarrelGun {
  TREADFIRE_COMPONENT(ShotGun)
 public:
  static constexpr int kPelletsPerBarrel = 3;
  float m_distance_shoot = 1.0f;

  void Shoot() override;

  static void fields(engine::Fields<ShotGun>& f) {
    f.inherit<TwinBarrelGun>().add("m_distance_shoot", &ShotGun::m_distance_shoot);
  }

 private:
  void pellet(int side);
};
