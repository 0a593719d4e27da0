/*
 * Declares the component of a barrel that can be damaged and blown up. Its tuning values are
 * listed by name in fields(), while the health left and the destroyed flag stay out of that list
 * as state of the running barrel. The links to other components are weak, so the barrel does not
 * keep them alive.
 */
#pragma once
// An exploding barrel: enough damage of any side sets it burning, and after a short while it
// blows up, hurting everything around it (other barrels too, so barrels go off in chains).
#include <string>

#include "engine/assets/object_ref.h"
#include "engine/core/routine.h"
#include "engine/core/weak.h"
#include "engine/events/callback_list.h"
#include "game/core/type_damage.h"
#include "engine/assets/fields.h"
#include "engine/core/component.h"

// Names alone are enough here because the header only holds weak references to these types; code
// that works with the objects behind them needs their full headers.
class DamageScript;
class ScoreThrowValue;
namespace engine {
class Animator;
}

class barrelScript : public engine::Component {
  TREADFIRE_COMPONENT(barrelScript)
 public:
  float m_max_health = 10;
  float m_damage = 40;
  bool IsExplosion = true;
  float ExplosionForce = 1200;
  float ExplosionRadius = 2;
  float m_wait_and_destroy_time = 1;
  engine::AssetPath m_anim_explosion;
  std::string SoundExpl = "expl";
  float m_camera_shake = 0.2f;
  bool m_is_destroy = false;
  // Absent from fields(), so it does not follow a changed m_max_health by itself: with
  // m_max_health set to 50 this still begins at 10 until code assigns it.
  float m_health = 10;

  void on_create() override;
  void on_enable() override;
  void on_disable() override;
  void SlotOnDamage(float d, Dravo::TypeObjectDamage t, Dravo::TypeDamage td);

  static void fields(engine::Fields<barrelScript>& f) {
    f.add("m_max_health", &barrelScript::m_max_health)
        .add("m_damage", &barrelScript::m_damage)
        .add("IsExplosion", &barrelScript::IsExplosion)
        .add("ExplosionForce", &barrelScript::ExplosionForce)
        .add("ExplosionRadius", &barrelScript::ExplosionRadius)
        .add("m_wait_and_destroy_time", &barrelScript::m_wait_and_destroy_time)
        .add("m_anim_explosion", &barrelScript::m_anim_explosion, engine::ResourceKind::Template)
        .add("SoundExpl", &barrelScript::SoundExpl, engine::ResourceKind::Sound)
        .add("m_camera_shake", &barrelScript::m_camera_shake);
  }

 private:
  engine::Routine burn_and_explode();
  void explode();
  engine::Weak<DamageScript> m_ds;
  engine::Weak<ScoreThrowValue> m_score_script;
  engine::Weak<engine::Animator> m_animator;
  engine::CallbackId subscription_ = 0;
};
