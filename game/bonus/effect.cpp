/*
 * Starts the m_effect buff on the tank that touches the pickup, then plays its feedback and
 * returns it to the pool.
 */
#include "game/bonus/effect.h"

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/pool/object_pool.h"
#include "game/bonus/pickup_feedback.h"
#include "game/bonus/pickup_trigger.h"

void Effect::on_trigger_enter(engine::Collider& other) {
  if (!is_active_and_enabled()) return;
  engine::Object* player = bonus::take_once(m_is_activate, other);
  if (!player) return;
  if (auto* effects = player->get_component<EffectSystem>()) player_collision(*effects);
}

void Effect::player_collision(EffectSystem& effects) {
  auto& rt = runtime();
  effects.BuffEffect(m_effect);
  bonus::play_pickup_sound(rt, SoundMoney);
  // The shine copies this object's position and rotation, so it is spawned before the despawn.
  bonus::spawn_shine(rt, m_shine, object());
  rt.pool().despawn(&object());
}
