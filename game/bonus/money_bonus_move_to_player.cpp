/*
 * Splits collection in two: the touch only records the tank in m_target, and update then moves the
 * coin towards it until it is near enough to pay and despawn.
 */
#include "game/bonus/money_bonus_move_to_player.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/pool/object_pool.h"
#include "game/bonus/money_payout.h"
#include "game/tank/player_stats_script.h"

void MoneyBonusMoveToPlayer::on_enable() {
  // The base call clears m_is_activate; without it a reused coin could not be taken again.
  AbstractBonus::on_enable();
  m_target = {};
}

void MoneyBonusMoveToPlayer::player_collision(PlayerStatsScript& pl_script) { m_target = pl_script.object().handle(); }

void MoneyBonusMoveToPlayer::update() {
  if (!m_is_activate) return;
  engine::Object* target = m_target.get();
  if (!target) return;  // the tank is gone: the coin stays where it is, already taken
  const engine::Vec3 here = object().position();
  const engine::Vec3 there = target->position();
  const float dx = there.x - here.x, dy = there.y - here.y;
  const float distance = std::sqrt(dx * dx + dy * dy);
  if (distance <= m_distance_to_take) {
    bonus::pay_money(runtime(), m_money, m_shine, object());
    destroy_object();
    return;
  }
  // Capped at the remaining distance so the coin cannot overshoot: speed 2 and a 0.05 s frame give
  // a step of 0.1.
  const float step = std::fmin(m_speed_move * time().delta_time(), distance);
  object().set_position(engine::Vec3(here.x + dx / distance * step, here.y + dy / distance * step, 0));
}

void MoneyBonusMoveToPlayer::destroy_object() { runtime().pool().despawn(&object()); }
