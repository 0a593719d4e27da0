/*
 * Declares a pickup collected in two steps: player_collision heals at once, and destroy_object
 * finishes the pickup later.
 */
#pragma once
// Restores health; the exit animation's end event shows the green number and despawns it.
#include <string>

#include "engine/assets/component_registry.h"
#include "engine/assets/fields.h"
#include "engine/core/weak.h"
#include "engine/render/animator.h"
#include "game/bonus/abstract_bonus.h"

class MedicalKitBonus : public AbstractBonus {
  TREADFIRE_COMPONENT(MedicalKitBonus)
 public:
  // Passed to the animator as text, so the animator's own flag must have the same name.
  static constexpr const char* kExitFlag = "is_exit";

  float m_health = 25;
  std::string SoundMoney = "bonus";
  engine::Weak<engine::Animator> m_anim;

  void player_collision(PlayerStatsScript& pl_script) override;
  void destroy_object();

  void on_create() override;

  static void fields(engine::Fields<MedicalKitBonus>& f) {
    f.add("m_health", &MedicalKitBonus::m_health).add("SoundMoney", &MedicalKitBonus::SoundMoney, engine::ResourceKind::Sound);
  }
  // Registered by name so that an animation event can call it; renaming the string cuts that link.
  static void methods(engine::Methods<MedicalKitBonus>& m) { m.add("destroy_object", &MedicalKitBonus::destroy_object); }
};
