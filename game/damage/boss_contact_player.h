#pragma once
// Damage and a shove to whatever touches this body (a boss's hull, a saw blade, a bladed
// spinner): a roll between the minimum and the damage, of its class and type, then a push
// away from it. Objects that cannot be hurt are ignored entirely.
#include "engine/assets/fields.h"
#include "game/core/type_damage.h"
#include "game/damage/damage_type_names.h"
#include "game/damage/abstract_damage.h"

namespace engine {
class Object;
}

class BossContactPlayer : public AbstractDamage {
  TREADFIRE_COMPONENT(BossContactPlayer)
 public:
  static constexpr int kDamage = 200;

  Dravo::TypeDamage type_damage = Dravo::TypeDamage::PLASMA;
  Dravo::TypeObjectDamage m_damage_object = Dravo::TypeObjectDamage::PLAYER;
  float ExplosionForce = 1000;
  float ExplosionRadius = 5;

  void on_create() override;
  void on_collision_enter(const engine::Collision& collision) override;
  void on_trigger_enter(engine::Collider& other) override;

  // Hurts and shoves when the object can be hurt; false when it is ignored.
  bool hit(engine::Object& other);

  static void fields(engine::Fields<BossContactPlayer>& f) {
    f.add("type_damage", &BossContactPlayer::type_damage)
        .add("m_damage_object", &BossContactPlayer::m_damage_object)
        .add("ExplosionForce", &BossContactPlayer::ExplosionForce)
        .add("ExplosionRadius", &BossContactPlayer::ExplosionRadius);
  }
};
