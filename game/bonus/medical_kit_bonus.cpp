/*
 * Heals at the touch and leaves the sound, the number and the despawn to destroy_object, which
 * runs after the exit animation or at once when there is no animator.
 */
#include "game/bonus/medical_kit_bonus.h"

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/pool/object_pool.h"
#include "game/bonus/bonus_text.h"
#include "game/bonus/pickup_feedback.h"
#include "game/core/game_events.h"
#include "game/tank/player_stats_script.h"

void MedicalKitBonus::on_create() {
  if (auto* anim = object().get_component<engine::Animator>()) m_anim = anim->weak_self<engine::Animator>();
}

void MedicalKitBonus::player_collision(PlayerStatsScript& pl_script) {
  pl_script.set_Health(pl_script.Health() + m_health);
  if (engine::Animator* anim = m_anim.get())
    anim->set_bool(kExitFlag, true);
  else
    destroy_object();  // no exit animation to wait for
}

void MedicalKitBonus::destroy_object() {
  auto& rt = runtime();
  bonus::play_pickup_sound(rt, SoundMoney);
  // Sent while the kit still holds its place. The text is m_health itself, not a measured gain.
  rt.messenger().broadcast(GameEvents::TxG, object().position(), bonus::amount_text(m_health));
  rt.pool().despawn(&object());
}
