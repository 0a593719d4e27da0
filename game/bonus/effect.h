#pragma once
// A pickup that starts one timed buff on the tank that drives over it.
#include <string>

#include "engine/assets/fields.h"
#include "engine/assets/object_ref.h"
#include "engine/core/component.h"
#include "game/effects/effect_system.h"

class Effect : public engine::Component {
  TREADFIRE_COMPONENT(Effect)
 public:
  EffectSystem::buff_effect m_effect = EffectSystem::buff_effect::NONE;
  std::string SoundMoney = "bonus";
  engine::AssetPath m_shine;
  bool m_is_activate = false;  // already collected in this life

  void player_collision(EffectSystem& effects);

  void on_enable() override { m_is_activate = false; }
  void on_trigger_enter(engine::Collider& other) override;

  static void fields(engine::Fields<Effect>& f) {
    f.add("m_effect", &Effect::m_effect).add("SoundMoney", &Effect::SoundMoney, engine::ResourceKind::Sound).add("m_shine", &Effect::m_shine, engine::ResourceKind::Template);
  }
};
