/*
 * Turns a trigger contact into at most one player_collision call per life, handing the subclass
 * the tank's stats.
 */
#include "game/bonus/abstract_bonus.h"

#include "game/bonus/pickup_trigger.h"
#include "game/tank/player_stats_script.h"

void AbstractBonus::on_trigger_enter(engine::Collider& other) {
  if (!is_active_and_enabled()) return;
  engine::Object* player = bonus::take_once(m_is_activate, other);
  if (!player) return;
  if (auto* stats = player->get_component<PlayerStatsScript>()) player_collision(*stats);
}
