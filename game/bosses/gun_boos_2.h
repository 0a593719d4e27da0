/*
 * Declares the weapon components of the second boss and the one that switches them. GunBoos_2
 * holds weak handles to the four weapons and turns each Enable call into a start or stop. The
 * laser and the launcher each work with a helper component that times the warning and calls back
 * when it ends. Handles are filled in on_create, apart from the launcher's players, which wait for
 * on_start, so a weapon should not be started before its object is set up.
 */
#pragma once
// The second boss's weapons under "turret/gun": twin lasers that charge and then burn straight
// down the screen, two machine guns (spray or bursts), a launcher that marks a player and fires
// a homing rocket when the mark is done, and a small turret alternating aimed bursts and a
// sweep. Each runs its own pattern from start to stop.
#include <string>

#include "engine/assets/fields.h"
#include "engine/assets/object_ref.h"
#include "engine/core/component.h"
#include "engine/core/weak.h"
#include "engine/events/callback_list.h"
#include "game/core/type_damage.h"
#include "game/damage/damage_type_names.h"

namespace engine {
class LineRenderer;
class ParticleSystem;
}  // namespace engine

// Plays the charge effect and reports its end through OnCallback. Hiding it early ends the charge
// without a report.
class LaserParticleManagerBoss_2 : public engine::Component {
  TREADFIRE_COMPONENT(LaserParticleManagerBoss_2)
 public:
  engine::CallbackList<> OnCallback;
  engine::Weak<engine::ParticleSystem> m_left, m_left_ball, m_right, m_right_ball;
  // True from Show until Hide; LaserOff reads it to tell whether a charge is still running.
  bool m_is_activate = false;

  void Show();
  void Hide();
  void on_create() override;
  void update() override;
  static void fields(engine::Fields<LaserParticleManagerBoss_2>&) {}
};

// Two beams that share one damage setting and one layer mask but keep separate cooldowns.
class LaserGunBoss_2 : public engine::Component {
  TREADFIRE_COMPONENT(LaserGunBoss_2)
 public:
  float m_max_distance_laser = 70;
  Dravo::TypeDamage type_damage = Dravo::TypeDamage::PLASMA;
  Dravo::TypeObjectDamage m_damage_object = Dravo::TypeObjectDamage::PLAYER;
  engine::AssetPath AnimExplosion;
  // The burn effects at the beam ends, spawned from AnimExplosion. They are held only while
  // burning and are returned by LaserOff.
  engine::Weak<engine::Object> m_anim_explosion_1, m_anim_explosion_2;
  int m_damage = 25;
  engine::Weak<engine::LineRenderer> m_line_render_1, m_line_render_2;
  engine::Weak<LaserParticleManagerBoss_2> m_laser_particle_manager;
  // Worked out once in on_create from m_damage_object, so changing the target later does not
  // change what the beams hit.
  uint32_t layerMask = 0;
  int ticks = 0;
  // Set when the beams light, after the charge, and cleared by LaserOff.
  bool burning = false;

  void StartLaser();
  void StopLaser();
  void LaserOff();
  void on_create() override;
  static void fields(engine::Fields<LaserGunBoss_2>& f) {
    f.add("m_max_distance_laser", &LaserGunBoss_2::m_max_distance_laser)
        .add("m_damage_object", &LaserGunBoss_2::m_damage_object)
        .add("AnimExplosion", &LaserGunBoss_2::AnimExplosion, engine::ResourceKind::Template)
        .add("m_damage", &LaserGunBoss_2::m_damage);
  }

 private:
  engine::Routine Attak();
  engine::CallbackId charged_ = 0;
};

// Two muzzles driven by one routine, with a firing mode chosen at each start.
class MashineGunsBoss_2 : public engine::Component {
  TREADFIRE_COMPONENT(MashineGunsBoss_2)
 public:
  engine::AssetPath Bullet, AnimFireShoot;
  int Damage = 50;
  std::string SoundShoot = "Shot_7";
  // Seconds between shots of one gun: the first for the spray, the second within a burst.
  float m_shooting_rate_shoot_1 = 0.3f, m_shooting_rate_shoot_3 = 0.2f;
  engine::Weak<engine::Object> m_gun_pos_1, m_gun_pos_2;
  int m_type_shoot = 1;
  // Shots so far in the current burst, counted on gun 2 and reset when the attack starts.
  int m_count_shoot_3 = 0;
  int shots = 0;

  void StartMashineGuns(int type_shoot);
  void StopMashineGuns() { stop_all_routines(); }
  void on_create() override;
  static void fields(engine::Fields<MashineGunsBoss_2>& f) {
    f.add("Bullet", &MashineGunsBoss_2::Bullet, engine::ResourceKind::Template)
        .add("AnimFireShoot", &MashineGunsBoss_2::AnimFireShoot, engine::ResourceKind::Template)
        .add("SoundShoot", &MashineGunsBoss_2::SoundShoot, engine::ResourceKind::Sound);
  }

 private:
  engine::Routine Attak();
  void shot(engine::Object* muzzle, float spread);
};

// Declared early because the mark and its launcher hold weak handles to each other.
class RocketGunBoss_2;

// The warning mark for one rocket tube. It eases from its begin to its end position and fires
// OnFinishTarget when its time is up.
class RocketTargetBoss2 : public engine::Component {
  TREADFIRE_COMPONENT(RocketTargetBoss2)
 public:
  static constexpr const char* kAnimation = "TargetAnimation";
  engine::CallbackList<> OnFinishTarget;
  engine::Vec3 m_begin_pos, m_end_pos;
  // Starts true so that update does nothing before the first ShowTarget.
  bool m_is_finish = true;
  float m_move_speed = 5;
  float m_mark_seconds = 1.5f;  // how long the mark shows before it is done
  engine::Weak<RocketGunBoss_2> launcher;

  void ShowTarget(engine::Vec3 begin_pos, engine::Vec3 end_pos);
  void FinishTarget();
  void update() override;
  static void fields(engine::Fields<RocketTargetBoss2>& f) {
    f.add("m_move_speed", &RocketTargetBoss2::m_move_speed).add("m_mark_seconds", &RocketTargetBoss2::m_mark_seconds);
  }

 private:
  // Seconds since the last ShowTarget, compared with m_mark_seconds.
  float shown_ = 0;
};

// Places marks in turn for its two tubes and launches a rocket as each one finishes.
class RocketGunBoss_2 : public engine::Component {
  TREADFIRE_COMPONENT(RocketGunBoss_2)
 public:
  engine::AssetPath Bullet, AnimFireShoot;
  engine::Weak<engine::Object> m_gun_pos_1, m_gun_pos_2;
  int Damage = 150;
  engine::Weak<RocketTargetBoss2> m_rocket_target_anim_1, m_rocket_target_anim_2;
  engine::Weak<engine::Object> m_player_1, m_player_2;
  float ShootingRate = 3;
  // Seconds until the next mark may be placed; it keeps running down while the attack is stopped.
  float m_shoot_cooldown = 0;
  engine::Weak<engine::Object> m_target_transform;
  engine::Vec3 m_end_pos;
  int rockets = 0;

  void StartRocketGun();
  // Ends the placing of marks. One already showing runs on and still fires while the launcher is
  // active.
  void StopRocketGun() { stop_all_routines(); }
  void FindTarget(int number_gun);
  void Shoot(int number_gun);
  void on_create() override;
  void on_start() override;
  void update() override;
  static void fields(engine::Fields<RocketGunBoss_2>& f) {
    f.add("Bullet", &RocketGunBoss_2::Bullet, engine::ResourceKind::Template)
        .add("AnimFireShoot", &RocketGunBoss_2::AnimFireShoot, engine::ResourceKind::Template);
  }

 private:
  engine::Routine Attak();
};

// A turret that searches for its own target, separately from the launcher's player handles.
class SmallGunBoss2 : public engine::Component {
  TREADFIRE_COMPONENT(SmallGunBoss2)
 public:
  engine::AssetPath Bullet, AnimFireShoot;
  int Damage = 50;
  // find_player writes m_target_player through a pointer, and the attack routine reads the same
  // handle.
  engine::Weak<engine::Object> m_turret, m_start_pos_bullet, m_target_player;
  std::string SoundShoot = "Shot_7";
  int shots = 0;

  void StartSmallGun();
  void StopSmallGun() { stop_all_routines(); }
  void Shoot();
  void on_create() override;
  void on_enable() override;
  static void fields(engine::Fields<SmallGunBoss2>& f) {
    f.add("Bullet", &SmallGunBoss2::Bullet, engine::ResourceKind::Template)
        .add("AnimFireShoot", &SmallGunBoss2::AnimFireShoot, engine::ResourceKind::Template)
        .add("SoundShoot", &SmallGunBoss2::SoundShoot, engine::ResourceKind::Sound);
  }

 private:
  engine::Routine Attak();
};

// Calls for a weapon that is missing or gone are ignored.
class GunBoos_2 : public engine::Component {
  TREADFIRE_COMPONENT(GunBoos_2)
 public:
  engine::Weak<LaserGunBoss_2> m_laser_gun;
  engine::Weak<MashineGunsBoss_2> m_mashine_gun;
  engine::Weak<RocketGunBoss_2> m_rocket_gun;
  engine::Weak<SmallGunBoss2> m_small_gun;

  void LaserEnable(bool value);
  void MashineGunEnable(bool value, int type_shoot);
  void RocketGunEnable(bool value);
  void SmallGunEnable(bool value);
  void on_create() override;
  static void fields(engine::Fields<GunBoos_2>&) {}
};
