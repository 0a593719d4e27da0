#pragma once
// Health of buildings and destructible scenery: flashes when hit (blue while immortal), burns
// below 20 %, and on destruction awards score and coins, plays its sound, shakes the camera
// ("BOOM"), leaves explosion and crater behind and goes back to the pool. Every part it looks
// for is optional.
#include <string>

#include "engine/assets/fields.h"
#include "engine/assets/object_ref.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/weak.h"
#include "engine/events/callback_list.h"
#include "game/core/type_damage.h"

namespace engine {
class SpriteRenderer;
}
class DamageScript;
class ScoreThrowValue;
class FlamethrowerScript;
class MoneyThrow;

class HealthStats : public engine::Component {
  TREADFIRE_COMPONENT(HealthStats)
 public:
  static constexpr float kBurningFraction = 0.2f;
  static constexpr float kFlashSeconds = 0.1f;

  float m_health = 100;
  float m_max_health = 100;
  engine::AssetPath m_crater;
  engine::AssetPath m_anim_explosion;
  std::string SoundDead = "expl";
  bool m_is_immortal = false;

  bool Imortal() const { return m_is_immortal; }
  void set_Imortal(bool value) { m_is_immortal = value; }

  void SlotOnDamage(float d, Dravo::TypeObjectDamage t, Dravo::TypeDamage td);

  void on_create() override;
  void on_enable() override;
  void on_disable() override;

  static void fields(engine::Fields<HealthStats>& f) {
    f.add("m_health", &HealthStats::m_health)
        .add("m_crater", &HealthStats::m_crater, engine::ResourceKind::Template)
        .add("m_anim_explosion", &HealthStats::m_anim_explosion, engine::ResourceKind::Template)
        .add("SoundDead", &HealthStats::SoundDead, engine::ResourceKind::Sound)
        .add("m_is_immortal", &HealthStats::m_is_immortal);
  }

  engine::Weak<DamageScript> m_ds;
  engine::Weak<ScoreThrowValue> m_score_script;
  engine::Weak<FlamethrowerScript> m_burning;
  engine::Weak<MoneyThrow> m_money_throw;
  engine::Weak<engine::SpriteRenderer> m_body_sprite_renderer;

 private:
  void flash(engine::Color tint);
  engine::Routine flash_routine(engine::Color tint);
  void set_body_tint(engine::Color tint);
  void set_burning(bool play);
  void destroy_object();

  engine::RoutineId flash_id_;
  engine::CallbackId subscription_ = 0;
};
