#pragma once
// A rocket that speeds up along its heading and turns towards the nearest visible target of the
// other side; it hurts the first solid thing it touches and blows up there, or where its
// lifetime runs out.
#include <string>

#include "engine/assets/object_ref.h"
#include "engine/core/routine.h"
#include "engine/core/weak.h"
#include "game/damage/abstract_damage.h"
#include "game/damage/damage_type_names.h"

namespace engine {
class Rigidbody;
}

class RocketScript : public AbstractDamage {
  TREADFIRE_COMPONENT(RocketScript)
 public:
  enum class State { FIND_TARGET = 0, ATTACK_TARGET = 1 };

  float m_max_speed = 10;
  float m_curr_speed = 0;
  float TimeLeft = 3;
  bool IsExplosion = true;
  float ExplosionForce = 400;
  float ExplosionRadius = 1;
  bool m_is_damage_explosion = false;
  engine::AssetPath AnimExplosion;
  bool m_is_camera_shake = false;
  float m_camera_shake = 0.2f;
  std::string SoundShoot = "shot_1";
  float m_rotate_rocket = 0.2f;
  Dravo::TypeObjectDamage m_damage_object = Dravo::TypeObjectDamage::PLAYER;
  static constexpr float kSearchRadius = 10;
  static constexpr float kMaxTargetDistance = 100;

  State m_state = State::FIND_TARGET;
  engine::Weak<engine::Object> m_target_transform;
  float m_left_cooldown = 0;
  engine::Weak<engine::Rigidbody> m_rb2d;

  Dravo::TypeObjectDamage TypeObject() const { return m_damage_object; }
  void set_TypeObject(Dravo::TypeObjectDamage t) { m_damage_object = t; }

  void on_enable() override;
  void on_start() override;
  void update() override;
  void fixed_update() override;
  void on_trigger_enter(engine::Collider& other) override;
  void on_collision_enter(const engine::Collision& c) override;
  void destroy_rocket();

  static void fields(engine::Fields<RocketScript>& f) {
    f.inherit<AbstractDamage>()
        .add("m_max_speed", &RocketScript::m_max_speed)
        .add("TimeLeft", &RocketScript::TimeLeft)
        .add("IsExplosion", &RocketScript::IsExplosion)
        .add("ExplosionForce", &RocketScript::ExplosionForce)
        .add("ExplosionRadius", &RocketScript::ExplosionRadius)
        .add("m_is_damage_explosion", &RocketScript::m_is_damage_explosion)
        .add("AnimExplosion", &RocketScript::AnimExplosion, engine::ResourceKind::Template)
        .add("m_is_camera_shake", &RocketScript::m_is_camera_shake)
        .add("m_camera_shake", &RocketScript::m_camera_shake)
        .add("SoundShoot", &RocketScript::SoundShoot, engine::ResourceKind::Sound)
        .add("m_rotate_rocket", &RocketScript::m_rotate_rocket)
        .add("m_damage_object", &RocketScript::m_damage_object);
  }

 private:
  void hit(engine::Collider* other);
  // The nearest thing of the other side in the search radius that no wall hides; null if none.
  engine::Object* find_target();
  engine::Routine search();
  engine::RoutineId search_;
  bool ended_ = false;
};
