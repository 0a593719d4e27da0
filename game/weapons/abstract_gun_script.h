#pragma once
// Base of every gun: owners call Shoot() as often as they like and the gun throttles itself.
#include <string>

#include "engine/assets/fields.h"
#include "engine/core/component.h"

class AbstractGunScript : public engine::Component {
  TREADFIRE_COMPONENT(AbstractGunScript)
 public:
  int m_damage = 10;
  float ShootingRate = 0.8f;  // seconds between shots (working value)
  std::string SoundShoot = "shot_1";
  float m_buff_shooting_rate = 0.8f;  // the gun's own rate, kept so buffs can be undone

  int Damage() const { return m_damage; }
  void set_Damage(int d) { m_damage = d; }
  float buffShootingRate() const { return m_buff_shooting_rate; }
  void set_buffShootingRate(float r) { m_buff_shooting_rate = r; }

  // Fires when ready; otherwise does nothing. The base gun never fires.
  virtual void Shoot() {}
  int shots_requested() const { return shots_requested_; }

  void on_create() override { m_buff_shooting_rate = ShootingRate; }

  static void fields(engine::Fields<AbstractGunScript>& f) {
    f.add("m_damage", &AbstractGunScript::m_damage)
        .add("ShootingRate", &AbstractGunScript::ShootingRate)
        .add("SoundShoot", &AbstractGunScript::SoundShoot);
  }

 protected:
  int shots_requested_ = 0;
};
