#pragma once
// Two barrels: the right one fires at once, the left one half a rate later.
#include "engine/core/routine.h"
#include "game/weapons/twin_barrel_gun.h"

class DblGunScript : public TwinBarrelGun {
  TREADFIRE_COMPONENT(DblGunScript)
 public:
  void Shoot() override;

  static void fields(engine::Fields<DblGunScript>& f) { f.inherit<TwinBarrelGun>(); }

 private:
  void fire_barrel(int side);
  engine::Routine second_shot();
  engine::RoutineId second_shot_;
};
