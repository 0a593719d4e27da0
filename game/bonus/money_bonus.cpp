/*
 * Pays the coin at the touch and then returns it to the pool; the payout comes first because it
 * reads the coin's position.
 */
#include "game/bonus/money_bonus.h"

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/pool/object_pool.h"
#include "game/bonus/money_payout.h"
#include "game/bonus/pickup_feedback.h"

void MoneyBonus::player_collision(PlayerStatsScript&) {
  auto& rt = runtime();
  bonus::play_pickup_sound(rt, SoundMoney);
  bonus::pay_money(rt, m_money, m_shine, object());
  destroy_object();
}

void MoneyBonus::destroy_object() { runtime().pool().despawn(&object()); }
