/*
 * Runs a repeating timer while a player is in the zone; m_player remembers who started it and
 * timer_ which routine to stop.
 */
#include "game/traps/trap_boss_1.h"

#include "engine/core/object.h"
#include "engine/physics/collider.h"

namespace {
// Trigger colliders give null, so a player's own trigger areas neither start nor stop the clock.
engine::Object* solid_player(engine::Collider& c) {
  if (c.is_trigger()) return nullptr;
  engine::Object& o = c.object();
  return o.compare_tag("Player") ? &o : nullptr;
}
}  // namespace

void TrapBoss_1::on_create() {
  find_parts(true, false);
  m_effect_template = m_teleport_animation.path;
}

void TrapBoss_1::on_trigger_enter(engine::Collider& other) {
  engine::Object* player = solid_player(other);
  if (!player) return;
  m_player = player->handle();
  // One clock at a time, however often players come and go.
  stop_routine(timer_);
  timer_ = start_routine(zone_timer());
}

void TrapBoss_1::on_trigger_exit(engine::Collider& other) {
  engine::Object* player = solid_player(other);
  // Only the player who entered last can stop the clock: if A enters and then B, A's exit leaves
  // it running.
  if (!player || player != m_player.get()) return;
  m_player.reset();
  stop_routine(timer_);
}

engine::Routine TrapBoss_1::zone_timer() {
  while (true) {
    co_await engine::wait_seconds(m_time_player_to_zone);
    if (live_tanks() < m_tank_together && can_spawn()) spawn_random();
  }
}
