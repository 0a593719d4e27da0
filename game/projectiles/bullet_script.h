#pragma once
// A straight shot: flies along its heading at Speed, hurts what it hits through its
// DamageScript, and goes back to the pool when it hits or its lifetime runs out.
#include <string>

#include "engine/assets/object_ref.h"
#include "engine/core/weak.h"
#include "game/damage/abstract_damage.h"
#include "game/damage/damage_type_names.h"

namespace engine {
class Rigidbody;
}
class DamageScript;

class BulletScript : public AbstractDamage {
  TREADFIRE_COMPONENT(BulletScript)
 public:
  float Speed = 5;
  float TimeLeft = 3;
  bool IsExplosion = true;
  float ExplosionForce = 400;
  float ExplosionRadius = 1;
  bool m_is_damage_explosion = false;
  Dravo::TypeDamage type_damage = Dravo::TypeDamage::PHYSICAL;
  engine::AssetPath AnimExplosion;
  std::string SoundExpl = "Expl1";
  bool m_is_camera_shake = false;
  float m_camera_shake = 0.2f;
  bool is_reflection = false;
  engine::AssetPath m_sparcles;
  Dravo::TypeObjectDamage m_damage_object = Dravo::TypeObjectDamage::PLAYER;
  engine::Weak<engine::Rigidbody> m_rb2d;
  float m_left_cooldown = 0;

  Dravo::TypeObjectDamage TypeObject() const { return m_damage_object; }
  void set_TypeObject(Dravo::TypeObjectDamage t) { m_damage_object = t; }

  // Velocity again along the current heading (after the bullet was turned).
  void UpdateVelocity();
  // Between m_min_damage and m_damage (1 in 100: up to twice m_damage), boosted for player shots.
  float roll_damage();
  // Sound, explosion, shake and blast where the bullet is, then back to the pool.
  void destroy_bullet();

  void on_create() override;
  void on_enable() override;
  void update() override;
  void fixed_update() override;
  void on_collision_enter(const engine::Collision& c) override;
  void on_trigger_enter(engine::Collider& other) override;

  static void fields(engine::Fields<BulletScript>& f) {
    f.inherit<AbstractDamage>()
        .add("Speed", &BulletScript::Speed)
        .add("TimeLeft", &BulletScript::TimeLeft)
        .add("IsExplosion", &BulletScript::IsExplosion)
        .add("ExplosionForce", &BulletScript::ExplosionForce)
        .add("ExplosionRadius", &BulletScript::ExplosionRadius)
        .add("m_is_damage_explosion", &BulletScript::m_is_damage_explosion)
        .add("type_damage", &BulletScript::type_damage)
        .add("AnimExplosion", &BulletScript::AnimExplosion, engine::ResourceKind::Template)
        .add("SoundExpl", &BulletScript::SoundExpl, engine::ResourceKind::Sound)
        .add("m_is_camera_shake", &BulletScript::m_is_camera_shake)
        .add("m_camera_shake", &BulletScript::m_camera_shake)
        .add("is_reflection", &BulletScript::is_reflection)
        .add("m_sparcles", &BulletScript::m_sparcles, engine::ResourceKind::Template)
        .add("m_damage_object", &BulletScript::m_damage_object);
  }

 private:
  void hit(DamageScript& target);
  bool ended_ = false;  // despawned this life; later contacts of the same step are ignored
};
