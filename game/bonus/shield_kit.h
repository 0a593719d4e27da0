#pragma once
// Restores armour; the end event of its exit animation shows the white number and despawns it.
#include <string>

#include "engine/assets/component_registry.h"
#include "engine/assets/fields.h"
#include "engine/core/weak.h"
#include "engine/render/animator.h"
#include "game/bonus/abstract_bonus.h"

class ShieldKit : public AbstractBonus {
  TREADFIRE_COMPONENT(ShieldKit)
 public:
  float m_arrmor = 25;
  std::string m_play_anim_exit_text;  // the exit animation state
  std::string SoundMoney = "bonus";
  engine::Weak<engine::Animator> m_animator;

  void player_collision(PlayerStatsScript& pl_script) override;
  void destroy_object();

  void on_create() override;

  static void fields(engine::Fields<ShieldKit>& f) {
    f.add("m_arrmor", &ShieldKit::m_arrmor)
        .add("m_play_anim_exit_text", &ShieldKit::m_play_anim_exit_text)
        .add("SoundMoney", &ShieldKit::SoundMoney, engine::ResourceKind::Sound);
  }
  static void methods(engine::Methods<ShieldKit>& m) { m.add("destroy_object", &ShieldKit::destroy_object); }
};
