/*
 * Joins the tank table with the saved state and applies the rules for buying. Lists are built by
 * reading each row, laying the saves over it and filtering. Purchases check the rule, take the
 * money, change the tank in memory and then save, so the caller's entry and the saves stay in
 * step.
 */
#include "game/shop/shop_stock.h"

#include "game/core/save_catalogue.h"
#include "game/core/save_keys.h"
#include "game/core/save_load_manager.h"
#include "game/tank/tank_property_json.h"

namespace shop {

namespace {

// The stored counter of a stat, for reading (const tank) and for buying alike.
int32_t TankPropertyShop::*counter(Stat stat) {
  // Returns a pointer to member, so one function serves both reading and raising a counter. RELOAD
  // leaves the switch and shares the final return, which also gives any other value a result.
  switch (stat) {
    case Stat::HEALTH: return &TankPropertyShop::m_buy_health;
    case Stat::ARMOR: return &TankPropertyShop::m_buy_armor;
    case Stat::SPEED: return &TankPropertyShop::m_buy_speed;
    case Stat::DAMAGE: return &TankPropertyShop::m_buy_damage;
    case Stat::RELOAD: break;
  }
  return &TankPropertyShop::m_buy_reload;
}

// Reads the tank's stored state over the table row; hide_fallback is used when "hide" is absent.
TankPropertyShop stored_tank(const TankProperty& row) {
  // The table row comes first and supplies the defaults, then the saved values replace them. A
  // tank without a saved purchase counts as locked.
  TankPropertyShop tank(row);
  tank.m_hide = SaveCatalogue::tank_hide(row.m_type, row.m_hide);
  tank.m_is_buy = SaveCatalogue::tank_owned(row.m_type, false) ? 1 : 0;
  tank.load_upgrades();
  return tank;
}

template <class Keep>
TankList list_tanks(const TankPropertyJson& table, std::string_view selected_key, Keep keep) {
  TankList list;
  int selected = SaveLoadManager::GetInt(selected_key, 1);
  for (int32_t type : table.getTypes()) {
    TankPropertyShop tank = stored_tank(table.getTankProperty(type));
    if (!keep(tank)) continue;
    // Taken before the push, so it is the tank's position among those kept. With types 1, 2 and 3,
    // where 2 is filtered out and 3 is selected, current becomes 1.
    if (tank.m_type == selected) list.current = int(list.tanks.size());
    list.tanks.push_back(std::move(tank));
  }
  return list;
}

}  // namespace

// Health and armor take up to 6 steps, the other stats 4.
int step_cap(Stat stat) { return stat == Stat::HEALTH || stat == Stat::ARMOR ? 6 : 4; }

int steps(const TankPropertyShop& tank, Stat stat) { return tank.*counter(stat); }

int next_step_price(const TankPropertyShop& tank, Stat stat) {
  switch (stat) {
    case Stat::HEALTH: return tank.getPriceHP();
    case Stat::ARMOR: return tank.getPriceArmor();
    case Stat::SPEED: return tank.getPriceSpeed();
    case Stat::DAMAGE: return tank.getPriceDamage();
    case Stat::RELOAD: break;
  }
  return tank.getPriceReload();
}

// Names the save key part for a stat's counter. It has to match the counter that load_upgrades
// reads back, or bought steps would be lost on the next load.
std::string_view step_suffix(Stat stat) {
  switch (stat) {
    case Stat::HEALTH: return save_keys::kTankBuyHealth;
    case Stat::ARMOR: return save_keys::kTankBuyArmor;
    case Stat::SPEED: return save_keys::kTankBuySpeed;
    case Stat::DAMAGE: return save_keys::kTankBuyDamage;
    case Stat::RELOAD: break;
  }
  return save_keys::kTankBuyReload;
}

// A locked tank cannot be upgraded, whatever its counters say.
bool can_add(const TankPropertyShop& tank, Stat stat) { return tank.m_is_buy != 0 && steps(tank, stat) < step_cap(stat); }

int purse() { return SaveCatalogue::money(); }

// A purse equal to the price is enough: 300 from 300 leaves 0. A negative price is charged as 1.
// The new sum is set but not saved here, which leaves buy_step and unlock to save it together with
// what was bought.
bool pay(int price) {
  if (price < 0) price = 1;
  int money = purse();
  if (money < price) return false;
  SaveLoadManager::SetInt(save_keys::kMoney, money - price);
  return true;
}

// The cap is tested before paying, so a full stat costs nothing. The price is read before the
// counter goes up, because it belongs to the step being bought.
bool buy_step(TankPropertyShop& tank, Stat stat) {
  if (!can_add(tank, stat)) return false;
  if (!pay(next_step_price(tank, stat))) return false;
  int32_t& n = tank.*counter(stat);
  ++n;
  SaveLoadManager::SetInt(save_keys::tank_key(tank.m_type, step_suffix(stat)), n);
  SaveLoadManager::save_all();
  return true;
}

// An owned tank returns false before payment, so it cannot be paid for twice.
bool unlock(TankPropertyShop& tank) {
  if (tank.m_is_buy != 0) return false;
  if (!pay(tank.m_cost)) return false;
  tank.m_is_buy = 1;
  SaveLoadManager::SetInt(save_keys::tank_key(tank.m_type, save_keys::kTankIsBuy), 1);
  SaveLoadManager::save_all();
  return true;
}

// Does not test ownership, so the caller has to.
void choose(const TankPropertyShop& tank) {
  SaveLoadManager::SetInt(save_keys::kTankSelected, tank.m_type);
  SaveLoadManager::save_all();
}

// Includes locked tanks, since those are what the shop sells, while owned_tanks also requires a
// purchase.
TankList shop_tanks(const TankPropertyJson& table, std::string_view selected_key) {
  return list_tanks(table, selected_key, [](const TankPropertyShop& t) { return t.m_hide == 0; });
}

TankList owned_tanks(const TankPropertyJson& table, std::string_view selected_key) {
  return list_tanks(table, selected_key, [](const TankPropertyShop& t) { return t.m_hide == 0 && t.m_is_buy != 0; });
}

}  // namespace shop
