/*
 * Declares a pooled projectile with tunable values in fields() and flight state that on_enable
 * resets. The launcher sets damage and target point after the spawn.
 */
#pragma once
// The preview's huge rocket: it flies through everything, steers slowly towards its target
// point and blows up there (or when its time is over), hurting everything near, the player too.
#include <string>

#include "engine/assets/fields.h"
#include "engine/assets/object_ref.h"
#include "engine/core/weak.h"
#include "game/core/type_damage.h"
#include "game/damage/abstract_damage.h"
#include "game/damage/damage_type_names.h"

namespace engine {
class Rigidbody;
}

class PreviewRocket : public AbstractDamage {
  TREADFIRE_COMPONENT(PreviewRocket)
 public:
  float m_max_speed = 15;
  // Reset to 2 on each enable, so a value set before that is lost.
  float m_curr_speed = 2;
  float TimeLeft = 4;
  float ExplosionRadius = 1;
  engine::AssetPath AnimExplosion;
  std::string SoundShoot = "shot_1";
  // Multiplied by the frame time, so this is the largest turn per second.
  float m_rotate_rocket = 0.2f;
  float m_camera_shake = 0.2f;
  Dravo::TypeObjectDamage m_damage_object = Dravo::TypeObjectDamage::ALL;
  // Not reset by on_enable: a reused rocket keeps its old point until set_TargetPos is called.
  engine::Vec3 m_target_pos;
  float m_left_cooldown = 0;
  // Weak, so a body that has gone reads as null and fixed_update skips the push.
  engine::Weak<engine::Rigidbody> m_rb2d;

  // Flight state such as the target point and the countdown is left out, since it is set anew for
  // each launch.
  static void fields(engine::Fields<PreviewRocket>& f) {
    f.inherit<AbstractDamage>()
        .add("m_max_speed", &PreviewRocket::m_max_speed)
        .add("TimeLeft", &PreviewRocket::TimeLeft)
        .add("ExplosionRadius", &PreviewRocket::ExplosionRadius)
        .add("AnimExplosion", &PreviewRocket::AnimExplosion, engine::ResourceKind::Template)
        .add("SoundShoot", &PreviewRocket::SoundShoot, engine::ResourceKind::Sound)
        .add("m_rotate_rocket", &PreviewRocket::m_rotate_rocket)
        .add("m_camera_shake", &PreviewRocket::m_camera_shake)
        .add("m_damage_object", &PreviewRocket::m_damage_object);
  }

  void set_TargetPos(engine::Vec3 p) { m_target_pos = p; }
  Dravo::TypeObjectDamage TypeObject() const { return m_damage_object; }
  void set_TypeObject(Dravo::TypeObjectDamage t) { m_damage_object = t; }

  void on_enable() override;
  void update() override;
  void fixed_update() override;
  void explode();

 private:
  // True from the explosion until the next enable, and stops both update methods meanwhile.
  bool ended_ = false;
};
