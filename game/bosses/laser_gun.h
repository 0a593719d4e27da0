#pragma once
// The first boss's laser: a glow warms up on the gun, then a beam burns along the gun's axis up
// to the first solid thing, hurting it ten times a second, until it is switched off (the glow
// then fades). Switching it off during the warm-up ends it cleanly.
#include "engine/assets/fields.h"
#include "engine/assets/object_ref.h"
#include "engine/core/component.h"
#include "engine/core/weak.h"
#include "game/core/type_damage.h"
#include "game/damage/damage_type_names.h"

namespace engine {
class LineRenderer;
class SpriteRenderer;
}  // namespace engine

class LaserGun : public engine::Component {
  TREADFIRE_COMPONENT(LaserGun)
 public:
  static constexpr int kSortingOrder = 21;
  static constexpr float kDamageTick = 0.1f;

  float m_max_distance_laser = 70;
  Dravo::TypeDamage type_damage = Dravo::TypeDamage::PLASMA;
  Dravo::TypeObjectDamage m_damage_object = Dravo::TypeObjectDamage::PLAYER;
  engine::AssetPath AnimExplosion;
  engine::Weak<engine::Object> m_anim_explosion;
  int m_damage = 25;
  engine::Weak<engine::LineRenderer> m_line_render;
  engine::Weak<engine::SpriteRenderer> m_boss_1_gun_laser;
  engine::Weak<engine::SpriteRenderer> m_boss_1_gun_laser_flash;
  uint32_t layerMask = 0;

  Dravo::TypeObjectDamage TypeObject() const { return m_damage_object; }
  void set_TypeObject(Dravo::TypeObjectDamage t);

  void StartLaser();
  void StopLaser();
  // True while the beam is drawn (after the warm-up, until switched off).
  bool burning() const { return burning_; }
  engine::Vec2 beam_end() const { return beam_end_; }
  int ticks() const { return ticks_; }

  void on_create() override;

  static void fields(engine::Fields<LaserGun>& f) {
    f.add("m_max_distance_laser", &LaserGun::m_max_distance_laser)
        .add("type_damage", &LaserGun::type_damage)
        .add("m_damage_object", &LaserGun::m_damage_object)
        .add("AnimExplosion", &LaserGun::AnimExplosion, engine::ResourceKind::Template)
        .add("m_damage", &LaserGun::m_damage);
  }

 private:
  engine::Routine Attak();
  engine::Routine BlinkFlash();
  engine::Routine LaserOff();
  void beam_step(float& cooldown);
  void stop_parts();
  engine::RoutineId main_, blink_;
  bool burning_ = false;
  engine::Vec2 beam_end_;
  int ticks_ = 0;
};

// Fades a sprite's alpha from `from` to `to` over `seconds` (alpha above 1 shows as opaque).
engine::Routine fade_alpha(engine::Component& owner, engine::Weak<engine::SpriteRenderer> sprite, float from, float to,
                           float seconds);
// Casts the beam and hurts what it stops at, when `cooldown` allows; returns the beam's end.
struct BeamHit {
  engine::Vec2 end;
  bool hit = false;
};
BeamHit burn_beam(engine::Component& owner, engine::Vec2 origin, engine::Vec2 dir, float length, uint32_t mask,
                  float& cooldown, int damage, Dravo::TypeObjectDamage target, Dravo::TypeDamage type, int* ticks);
