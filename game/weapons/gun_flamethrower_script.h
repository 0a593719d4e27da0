#pragma once
// Keeps a flame burning in front of the gun while Shoot() keeps coming, and for m_shooting_rate
// seconds after the last call. The flame deals its own damage; rate and damage do not apply.
#include "engine/core/weak.h"
#include "game/weapons/abstract_gun_script.h"

class FlamethrowerScript;

class GunFlamethrowerScript : public AbstractGunScript {
  TREADFIRE_COMPONENT(GunFlamethrowerScript)
 public:
  engine::AssetPath m_fire;
  engine::Weak<engine::Object> m_fire_instance;  // the flame spawned from m_fire
  float m_shooting_rate = 2;
  float m_position_fire = 0.1f;
  float m_cooldown = 0;
  bool m_is_shooting = false;
  engine::Weak<FlamethrowerScript> m_flamethrower_script;

  void on_enable() override;
  void on_start() override;
  void update() override;
  void Shoot() override;

  static void fields(engine::Fields<GunFlamethrowerScript>& f) {
    f.inherit<AbstractGunScript>()
        .add("m_fire", &GunFlamethrowerScript::m_fire, engine::ResourceKind::Template)
        .add("m_shooting_rate", &GunFlamethrowerScript::m_shooting_rate)
        .add("m_position_fire", &GunFlamethrowerScript::m_position_fire);
  }

 private:
  void set_flame(bool on);
};
