#pragma once
// What a coin pays into the shared purse: its base value, the fixed coin multiplier and the
// double-money buff, read at the moment of paying.
#include "game/effects/effect_system.h"

namespace bonus {

inline constexpr int kMoneyMultiplier = 5;

inline int money_value(int base) { return base * kMoneyMultiplier * EffectSystem::ADD_DOLLAR_2X; }

}  // namespace bonus
