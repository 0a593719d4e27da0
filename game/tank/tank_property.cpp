/*
 * Works out a tank's upgraded stats and upgrade prices from its table row and the level counter of
 * each stat. load_upgrades fills the counters from the saved keys; while they are 0 the stat
 * getters return the plain row values. Nothing is cached, so a changed counter shows in the next
 * getter call.
 */
#include "game/tank/tank_property.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/core/save_keys.h"
#include "game/core/save_load_manager.h"

namespace {

// Truncates toward zero, saturating instead of overflowing on absurd stored counters.
int32_t to_int(double v) {
  // NaN fails both comparisons below, and converting it to an integer is undefined, so it is
  // caught first.
  if (std::isnan(v)) return 0;
  if (v >= double(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  if (v <= double(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  return int32_t(v);
}

// base + step * (base * levels), with the product of ints in int and the step in float.
int32_t raised(int32_t base, float step, int32_t levels) {
  // Multiplied in 64 bits because two int32_t values can overflow 32. Base 100 at level 3 with
  // step 0.25 gives 100 + 0.25 * 300 = 175.
  float product = float(int64_t(base) * int64_t(levels));
  return to_int(float(base) + step * product);
}

// The price grows with the levels already bought: unit 50 with 2 bought costs 150. Adding 1 in
// double avoids overflow at the largest counter.
int32_t price(int32_t unit, int32_t levels) { return to_int(double(unit) * (double(levels) + 1.0)); }

}  // namespace

int32_t TankPropertyShop::getHP() const { return raised(m_health, 0.25f, m_buy_health); }
int32_t TankPropertyShop::getArmor() const { return raised(m_armor, 0.25f, m_buy_armor); }
int32_t TankPropertyShop::getDamage() const { return raised(m_damage, 0.25f, m_buy_damage); }
int32_t TankPropertyShop::getSpeed() const { return raised(m_speed, 0.15f, m_buy_speed); }
// Multiplying before dividing keeps the remainder: speed 23 gives 16100 / 20 = 805, while dividing
// first would give 700.
int32_t TankPropertyShop::getRealSpeed() const { return to_int(double(int64_t(getSpeed()) * 700 / 20)); }

int32_t TankPropertyShop::getReload() const {
  // Each level takes an eighth off, so the cap of 4 stops at half. A reload of 20 gives 12.5, cut
  // to 12, at level 3, and 10 from level 4 on.
  int32_t levels = std::min(m_buy_reload, int32_t(kMaxReloadSteps));
  return to_int(float(m_reload) + (float(m_reload) * -0.125f) * float(levels));
}

int32_t TankPropertyShop::getPriceHP() const { return price(m_cost_health, m_buy_health); }
int32_t TankPropertyShop::getPriceArmor() const { return price(m_cost_armor, m_buy_armor); }
int32_t TankPropertyShop::getPriceDamage() const { return price(m_cost_damage, m_buy_damage); }
int32_t TankPropertyShop::getPriceSpeed() const { return price(m_cost_speed, m_buy_speed); }
int32_t TankPropertyShop::getPriceReload() const { return price(m_cost_reload, m_buy_reload); }

std::string TankPropertyShop::getPrefs() const { return save_keys::tank_prefix(m_type); }

void TankPropertyShop::load_upgrades() {
  std::string prefix = getPrefs();
  auto read = [&](std::string_view suffix, int32_t& field) {
    std::string key = prefix + std::string(suffix);
    // An absent key leaves the counter as it stands; it is not reset to 0.
    if (SaveLoadManager::HasKey(key)) field = SaveLoadManager::GetInt(key);
  };
  read(save_keys::kTankBuyHealth, m_buy_health);
  read(save_keys::kTankBuyArmor, m_buy_armor);
  read(save_keys::kTankBuyDamage, m_buy_damage);
  read(save_keys::kTankBuySpeed, m_buy_speed);
  read(save_keys::kTankBuyReload, m_buy_reload);
}
