/*
 * Raises armour at the touch and tries to start the exit animation; destroy_object then gives the
 * sound and number and despawns the kit, at once if nothing could play.
 */
#include "game/bonus/shield_kit.h"

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/pool/object_pool.h"
#include "game/bonus/bonus_text.h"
#include "game/bonus/pickup_feedback.h"
#include "game/core/game_events.h"
#include "game/tank/player_stats_script.h"

void ShieldKit::on_create() {
  if (auto* anim = object().get_component<engine::Animator>()) m_animator = anim->weak_self<engine::Animator>();
}

void ShieldKit::player_collision(PlayerStatsScript& pl_script) {
  // Granted before the animation is tried, so the tank has its armour whatever the exit state
  // does.
  pl_script.set_Armor(pl_script.Armor() + m_arrmor);
  engine::Animator* anim = m_animator.get();
  // A missing state is logged by the animator; the kit must still go away.
  if (!anim || !anim->play(m_play_anim_exit_text)) destroy_object();
}

void ShieldKit::destroy_object() {
  auto& rt = runtime();
  bonus::play_pickup_sound(rt, SoundMoney);
  rt.messenger().broadcast(GameEvents::TxN, object().position(), bonus::amount_text(m_arrmor));
  rt.pool().despawn(&object());
}
