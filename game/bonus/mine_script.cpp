/*
 * Sets off the mine on the tank it is given: damage first, then the shake, the optional sound and
 * explosion, and last the despawn.
 */
#include "game/bonus/mine_script.h"

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/pool/object_pool.h"
#include "game/core/game_events.h"
#include "game/damage/damage_script.h"
#include "game/sound/sound_manager.h"
#include "game/tank/player_stats_script.h"

void mineScript::player_collision(PlayerStatsScript& pl_script) {
  auto& rt = runtime();
  // A tank without a DamageScript takes no damage, yet the mine is still used up.
  if (auto* ds = pl_script.object().get_component<DamageScript>())
    ds->Damage(m_damage, Dravo::TypeObjectDamage::PLAYER, Dravo::TypeDamage::PHYSICAL);
  rt.messenger().broadcast(GameEvents::BM, m_camera_shake);
  if (!SoundExpl.empty()) SoundManager::instance(rt).PlaySound(SoundExpl, rt.random().range(0.8f, 1.0f));
  if (!AnimExplosion.empty()) rt.pool().spawn(AnimExplosion.path, object().position(), object().rotation());
  rt.pool().despawn(&object());
}
