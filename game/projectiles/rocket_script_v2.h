#pragma once
// A rocket its launcher aims at a point: it speeds up along its heading, turns towards the
// point it was given, and blows up against the first solid thing or when its lifetime is over.
// It hurts only through its blast.
#include <string>

#include "engine/assets/object_ref.h"
#include "engine/core/math.h"
#include "engine/core/weak.h"
#include "game/damage/abstract_damage.h"
#include "game/damage/damage_type_names.h"

namespace engine {
class Rigidbody;
}

class RocketScriptV2 : public AbstractDamage {
  TREADFIRE_COMPONENT(RocketScriptV2)
 public:
  static constexpr float kStartSpeed = 2;
  static constexpr float kBlastForce = 400;

  float m_max_speed = 15;
  float m_curr_speed = kStartSpeed;
  float TimeLeft = 4;
  float ExplosionRadius = 1;
  engine::AssetPath AnimExplosion;
  std::string SoundShoot = "shot_1";
  // Steering is on while set; the rocket steers to m_target_pos, not to where this object is now.
  engine::Weak<engine::Object> m_target_transform;
  engine::Vec3 m_target_pos;
  float m_rotate_rocket = 0.2f;
  float m_camera_shake = 0.2f;
  Dravo::TypeObjectDamage m_damage_object = Dravo::TypeObjectDamage::PLAYER;
  float m_left_cooldown = 0;
  engine::Weak<engine::Rigidbody> m_rb2d;

  void set_TargetTransform(engine::Object* target);
  void set_TargetPos(engine::Vec3 pos) { m_target_pos = pos; }
  Dravo::TypeObjectDamage TypeObject() const { return m_damage_object; }
  void set_TypeObject(Dravo::TypeObjectDamage t) { m_damage_object = t; }
  bool ended() const { return ended_; }

  void on_create() override;
  void on_enable() override;
  void update() override;
  void fixed_update() override;
  void on_trigger_enter(engine::Collider& other) override;
  void on_collision_enter(const engine::Collision& c) override;
  void destroy_rocket();

  static void fields(engine::Fields<RocketScriptV2>& f) {
    f.inherit<AbstractDamage>()
        .add("m_max_speed", &RocketScriptV2::m_max_speed)
        .add("TimeLeft", &RocketScriptV2::TimeLeft)
        .add("ExplosionRadius", &RocketScriptV2::ExplosionRadius)
        .add("AnimExplosion", &RocketScriptV2::AnimExplosion, engine::ResourceKind::Template)
        .add("SoundShoot", &RocketScriptV2::SoundShoot, engine::ResourceKind::Sound)
        .add("m_rotate_rocket", &RocketScriptV2::m_rotate_rocket)
        .add("m_camera_shake", &RocketScriptV2::m_camera_shake)
        .add("m_damage_object", &RocketScriptV2::m_damage_object);
  }

 private:
  // Pushes every solid thing in the radius straight away from the rocket and hurts it fully.
  void blast(engine::Vec3 at);
  bool ended_ = false;
};
