/*
 * Announces an object's worth over the messenger: the score under the player's event name, then
 * the kill.
 */
#include "game/damage/score_throw_value.h"

#include "engine/core/runtime.h"
#include "game/core/game_events.h"

void ScoreThrowValue::TrowScore() {
  auto& messenger = runtime().messenger();
  messenger.broadcast(GameEvents::player_event(m_name, GameEvents::kScoreSuffix), m_score);
  if (m_is_kill) messenger.broadcast(GameEvents::kill);
}
