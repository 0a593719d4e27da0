#pragma once
// An instant beam: when spawned it finds the first thing ahead (passing through the shooter's
// own side and water), hurts it, draws itself up to there and fades out.
#include "engine/assets/component_registry.h"
#include "engine/assets/object_ref.h"
#include "engine/core/routine.h"
#include "game/damage/abstract_damage.h"
#include "game/damage/damage_type_names.h"

class LaserScript : public AbstractDamage {
  TREADFIRE_COMPONENT(LaserScript)
 public:
  static constexpr float kMaxHitDistance = 100;
  static constexpr int kSortingOrder = 21;

  float m_max_distance_laser = 10;
  Dravo::TypeDamage type_damage = Dravo::TypeDamage::PLASMA;
  engine::AssetPath AnimExplosion;
  Dravo::TypeObjectDamage m_damage_object = Dravo::TypeObjectDamage::PLAYER;

  Dravo::TypeObjectDamage TypeObject() const { return m_damage_object; }
  void set_TypeObject(Dravo::TypeObjectDamage t) { m_damage_object = t; }
  // Where the last beam ended (the hit point, or full length ahead).
  engine::Vec2 end_point() const { return end_point_; }

  void on_create() override;
  void on_enable() override;
  // Resolved after the spawning frame's updates, so the gun has armed the beam by then.
  void late_update() override;
  void destroy_object();

  static void fields(engine::Fields<LaserScript>& f) {
    f.inherit<AbstractDamage>()
        .add("m_max_distance_laser", &LaserScript::m_max_distance_laser)
        .add("type_damage", &LaserScript::type_damage)
        .add("AnimExplosion", &LaserScript::AnimExplosion, engine::ResourceKind::Template)
        .add("m_damage_object", &LaserScript::m_damage_object);
  }
  static void methods(engine::Methods<LaserScript>& m) { m.add("destroy_object", &LaserScript::destroy_object); }

 private:
  void fire();
  engine::Routine fade_out();
  bool pending_ = false;
  engine::Vec2 end_point_;
};
