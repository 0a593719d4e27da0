#pragma once
// The first boss's plain guns: machine guns, rocket launchers and the spinning small turret.
// Each fires when its own cooldown allows, so the boss may ask for a shot every frame.
#include "engine/assets/fields.h"
#include "engine/assets/object_ref.h"
#include "engine/core/component.h"
#include "engine/core/weak.h"

class BossMachineGun : public engine::Component {
  TREADFIRE_COMPONENT(BossMachineGun)
 public:
  engine::AssetPath Bullet;
  engine::AssetPath AnimFireShoot;
  float ShootingRate = 0.3f;
  float m_shoot_cooldown = 0;
  int shots = 0;  // shots fired, for the run's tally and tests

  void Shoot();
  void update() override;

  static void fields(engine::Fields<BossMachineGun>& f) {
    f.add("Bullet", &BossMachineGun::Bullet, engine::ResourceKind::Template)
        .add("AnimFireShoot", &BossMachineGun::AnimFireShoot, engine::ResourceKind::Template)
        .add("ShootingRate", &BossMachineGun::ShootingRate);
  }
};

class BossRocketGun : public engine::Component {
  TREADFIRE_COMPONENT(BossRocketGun)
 public:
  engine::AssetPath Bullet;
  engine::AssetPath AnimFireShoot;
  engine::AssetPath AnimExhaust;
  engine::Weak<engine::Object> m_exhaust_position;
  int Damage = 120;
  float ShootingRate = 0.1f;
  float m_shoot_cooldown = 0;
  int shots = 0;

  void Shoot();
  void on_create() override;
  void update() override;

  static void fields(engine::Fields<BossRocketGun>& f) {
    f.add("Bullet", &BossRocketGun::Bullet, engine::ResourceKind::Template)
        .add("AnimFireShoot", &BossRocketGun::AnimFireShoot, engine::ResourceKind::Template)
        .add("AnimExhaust", &BossRocketGun::AnimExhaust, engine::ResourceKind::Template)
        .add("Damage", &BossRocketGun::Damage)
        .add("ShootingRate", &BossRocketGun::ShootingRate);
  }
};

class BossSmallTurret : public engine::Component {
  TREADFIRE_COMPONENT(BossSmallTurret)
 public:
  engine::AssetPath Bullet;
  engine::AssetPath AnimFireShoot;
  float m_speed_rot = 180.5f;
  engine::Weak<engine::Object> m_start_pos_bullet;
  float ShootingRate = 0.1f;
  float m_shoot_cooldown = 0;
  int shots = 0;

  void Shoot();
  // Stops the spin; with value, spins and fires for `time` seconds.
  void Attack(bool value, float time);
  bool attacking() const { return routine_running(spin_); }
  void on_create() override;
  void update() override;

  static void fields(engine::Fields<BossSmallTurret>& f) {
    f.add("Bullet", &BossSmallTurret::Bullet, engine::ResourceKind::Template)
        .add("AnimFireShoot", &BossSmallTurret::AnimFireShoot, engine::ResourceKind::Template)
        .add("m_speed_rot", &BossSmallTurret::m_speed_rot)
        .add("ShootingRate", &BossSmallTurret::ShootingRate);
  }

 private:
  engine::Routine RotateAndShoot(float time);
  engine::RoutineId spin_;
};

// Shared by the boss guns: a pooled spawn turned by a whole number of degrees in [-2, 1].
engine::Object* spawn_spread(engine::Component& gun, const engine::AssetPath& path, engine::Vec2 at, float rotation);
