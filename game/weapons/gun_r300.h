#pragma once
// A cannon and a rocket launcher on one turret, each on its own cooldown; the rocket's period
// is a multiple of the cannon's, so rate buffs speed up both.
#include <string>

#include "engine/core/weak.h"
#include "game/weapons/abstract_gun_script.h"

class GunR300 : public AbstractGunScript {
  TREADFIRE_COMPONENT(GunR300)
 public:
  static constexpr int kRocketDamageFactor = 5;
  // The children it fires from: cannon muzzle, rocket tube, rocket exhaust.
  static constexpr const char* kMuzzles[] = {"Fire1", "Fire2", "Fire2Ex"};

  engine::AssetPath m_bullet, m_bullet_rocket;
  engine::AssetPath m_anim_fire_shoot, m_anim_exhaust;
  std::string m_sound_shoot_2;
  float m_shooting_rate_rocket = 8;
  engine::Weak<engine::Object> m_position_gun_1, m_position_gun_2, m_position_gun_2_exhaust;
  float m_shoot_cooldown = 0, m_shoot_cooldown_rocket = 0;

  void on_enable() override { m_shoot_cooldown = m_shoot_cooldown_rocket = 0; }
  void on_start() override;
  void update() override;
  void Shoot() override;

  static void fields(engine::Fields<GunR300>& f) {
    f.inherit<AbstractGunScript>()
        .add("m_bullet", &GunR300::m_bullet, engine::ResourceKind::Template)
        .add("m_bullet_rocket", &GunR300::m_bullet_rocket, engine::ResourceKind::Template)
        .add("m_anim_fire_shoot", &GunR300::m_anim_fire_shoot, engine::ResourceKind::Template)
        .add("m_anim_exhaust", &GunR300::m_anim_exhaust, engine::ResourceKind::Template)
        .add("m_sound_shoot_2", &GunR300::m_sound_shoot_2, engine::ResourceKind::Sound)
        .add("m_shooting_rate_rocket", &GunR300::m_shooting_rate_rocket);
  }

 private:
  // The muzzle child, or the gun itself when it is missing (logged once).
  engine::Object* muzzle(const engine::Weak<engine::Object>& ref, const char* name);
};
