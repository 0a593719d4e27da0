#pragma once
// The self-contained two-tank upgrade screen's goods: its two built-in tanks, their own price
// table and stored keys, and the buying rules. Only the purse and the chosen tank are shared
// with the rest of the game.
#include <string>

#include "game/core/save_load_manager.h"

namespace two_tank {

enum class TankType { TANK_1 = 1, TANK_2 = 2 };
inline constexpr TankType LAST_TANK = TankType::TANK_2;

struct param_tank {
  param_tank() = default;
  param_tank(TankType type, std::string name, int price_tank, int price_hp, int price_arm, int price_speed,
             int price_reload, int price_bullet);

  TankType m_tank_type = TankType::TANK_1;
  std::string m_name;
  std::string m_image_tank, m_image_bullet_1, m_image_bullet_2, m_image_bullet_3;
  SaveLoadManager::Type m_type_is_buy{}, m_type_hp{}, m_type_arm{}, m_type_speed{}, m_type_reload{}, m_type_bullet{},
      m_type_bullet_buy{};
  bool m_is_buy = false;
  int m_hp = 0, m_arm = 0, m_speed = 0, m_reload = 0;
  int m_bullet = 0;      // active weapon 0, 1 or 2
  int m_bullet_buy = 0;  // bit 0: weapon 2 owned, bit 1: weapon 3 owned
  int m_price_tank = 0, m_price_hp = 0, m_price_arm = 0, m_price_speed = 0, m_price_reload = 0, m_price_bullet = 0;

  // Reads every key that is present.
  void load();
};

// "Zaru1990" (free, steps 10/15/20/30, weapons 40) and "MBT" (10, steps 2000, weapons 3000).
param_tank make_tank(TankType type);

// Limits of the steps: health and armour 5 steps, speed and reload 2.
inline bool can_add_hp(const param_tank& t) { return t.m_hp <= 4; }
inline bool can_add_arm(const param_tank& t) { return t.m_arm <= 4; }
inline bool can_add_speed(const param_tank& t) { return t.m_speed <= 1; }
inline bool can_add_reload(const param_tank& t) { return t.m_reload <= 1; }
inline int price_hp(const param_tank& t) { return t.m_price_hp * (t.m_hp + 1); }
inline int price_arm(const param_tank& t) { return t.m_price_arm * (t.m_arm + 1); }
inline int price_speed(const param_tank& t) { return t.m_price_speed * (t.m_speed + 1); }
inline int price_reload(const param_tank& t) { return t.m_price_reload * (t.m_reload + 1); }
inline int price_weapon_2(const param_tank& t) { return t.m_price_bullet; }
inline int price_weapon_3(const param_tank& t) { return 3 * t.m_price_bullet; }
inline bool owns_weapon_2(const param_tank& t) { return (t.m_bullet_buy & 1) != 0; }
inline bool owns_weapon_3(const param_tank& t) { return (t.m_bullet_buy & 2) != 0; }

enum class Goods { TANK, HP, ARM, SPEED, RELOAD, WEAPON_2, WEAPON_3 };

// Buys one item at the price the dialog showed: re-tests the limit and the purse, stores the
// purse and the new value and saves. False when nothing was bought.
bool buy(param_tank& tank, Goods goods, int price);
// Makes weapon 0, 1 or 2 active and saves.
void set_weapon(param_tank& tank, int weapon);

}  // namespace two_tank
