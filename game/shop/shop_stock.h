#pragma once
// What the tank shop sells and what it costs: the tanks on offer, their upgrade steps with caps,
// and paying from the purse. Every purchase is written to the store and saved at once, so a
// phone that kills the game right after a tap keeps what was bought.
#include <string_view>
#include <vector>

#include "game/tank/tank_property.h"

class TankPropertyJson;

namespace shop {

enum class Stat { HEALTH, ARMOR, SPEED, DAMAGE, RELOAD };
inline constexpr Stat kAllStats[] = {Stat::HEALTH, Stat::ARMOR, Stat::SPEED, Stat::DAMAGE, Stat::RELOAD};

// Steps a stat can take: 6 for health and armour, 4 for the rest.
int step_cap(Stat stat);
int steps(const TankPropertyShop& tank, Stat stat);
int next_step_price(const TankPropertyShop& tank, Stat stat);
// The suffix of the stored counter ("buyhealth" ...).
std::string_view step_suffix(Stat stat);
// The add button of that stat may be pressed: the tank is owned and below the cap.
bool can_add(const TankPropertyShop& tank, Stat stat);

// The purse ("MONEY", 0 when absent).
int purse();
// Takes price from the purse when it holds that much (a negative price counts as 1).
bool pay(int price);

// One more step of a stat: re-checks the cap and the purse, then stores the counter and saves.
bool buy_step(TankPropertyShop& tank, Stat stat);
// Unlocks the tank for its cost, stores "isbuy" = 1 and saves. Does not choose it.
bool unlock(TankPropertyShop& tank);
// Stores the tank as player 1's choice and saves.
void choose(const TankPropertyShop& tank);

struct TankList {
  std::vector<TankPropertyShop> tanks;
  int current = 0;  // index of the chosen tank, or 0
};

// The shop's tanks in table order, hidden ones left out, with their stored state; current is
// the tank stored as chosen under selected_key when it is listed.
TankList shop_tanks(const TankPropertyJson& table, std::string_view selected_key);
// Player 2's choice: only tanks that are shown and owned.
TankList owned_tanks(const TankPropertyJson& table, std::string_view selected_key);

}  // namespace shop
