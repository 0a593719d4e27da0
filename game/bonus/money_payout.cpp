/*
 * Works the value out once, so the purse event and the floating number agree. A base of 1 pays 5
 * when ADD_DOLLAR_2X is 1 and 10 when it is 2.
 */
#include "game/bonus/money_payout.h"

#include <string>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "game/bonus/money_value.h"
#include "game/bonus/pickup_feedback.h"
#include "game/core/game_events.h"

namespace bonus {

void pay_money(engine::Runtime& rt, int base_value, const engine::AssetPath& shine, const engine::Object& coin) {
  const int value = money_value(base_value);
  rt.messenger().broadcast(GameEvents::pl1_mon, value);
  spawn_shine(rt, shine, coin);
  rt.messenger().broadcast(GameEvents::TxGL, coin.position(), std::to_string(value));
}

}  // namespace bonus
