/*
 * Ties each tank's fields to its own save keys and carries out purchases on them. The constructor
 * picks the keys, load fills the fields from them, and buy and set_weapon change a field and its
 * stored value together before saving. A tank must come from make_tank, since a default-built one
 * has no keys or prices of its own.
 */
#include "game/shop/two_tank_stock.h"

#include "game/shop/shop_stock.h"

namespace two_tank {

namespace {

using T = SaveLoadManager::Type;

// An absent key leaves the field as it was, so a new player keeps the defaults.
void read(T key, int& field) {
  if (SaveLoadManager::HasKey(key)) field = SaveLoadManager::GetInt(key);
}

}  // namespace

param_tank::param_tank(TankType type, std::string name, int price_tank, int price_hp, int price_arm, int price_speed,
                       int price_reload, int price_bullet)
    : m_tank_type(type),
      m_name(std::move(name)),
      m_price_tank(price_tank),
      m_price_hp(price_hp),
      m_price_arm(price_arm),
      m_price_speed(price_speed),
      m_price_reload(price_reload),
      m_price_bullet(price_bullet) {
  // Both tanks share one set of fields and differ by keys, so later code never asks which tank it
  // is storing.
  bool first = type == TankType::TANK_1;
  m_type_is_buy = first ? T::TANK_1_IS_BUY : T::TANK_2_IS_BUY;
  m_type_hp = first ? T::TANK_1_MAX_HP : T::TANK_2_MAX_HP;
  m_type_arm = first ? T::TANK_1_MAX_ARM : T::TANK_2_MAX_ARM;
  m_type_speed = first ? T::TANK_1_SPEED : T::TANK_2_SPEED;
  m_type_reload = first ? T::TANK_1_RECHARGE : T::TANK_2_RECHARGE;
  m_type_bullet = first ? T::TANK_1_BULLET : T::TANK_2_BULLET;
  m_type_bullet_buy = first ? T::TANK_1_BULLET_BUY : T::TANK_2_BULLET_BUY;
}

void param_tank::load() {
  // The flag goes through an int because the save holds numbers. It starts from the present value,
  // so an absent key keeps it, and any stored number but 0 means owned.
  int is_buy = m_is_buy ? 1 : 0;
  read(m_type_is_buy, is_buy);
  m_is_buy = is_buy != 0;
  read(m_type_hp, m_hp);
  read(m_type_arm, m_arm);
  read(m_type_speed, m_speed);
  read(m_type_reload, m_reload);
  read(m_type_bullet, m_bullet);
  read(m_type_bullet_buy, m_bullet_buy);
}

param_tank make_tank(TankType type) {
  // Step prices are base values multiplied by the step number: the second health step here costs
  // 2000 * 2 = 4000.
  if (type == TankType::TANK_2) return param_tank(TankType::TANK_2, "MBT", 10, 2000, 2000, 2000, 2000, 3000);
  return param_tank(TankType::TANK_1, "Zaru1990", 0, 10, 15, 20, 30, 40);
}

bool buy(param_tank& tank, Goods goods, int price) {
  // The limits are tested before paying, so a full stat takes no money.
  switch (goods) {
    case Goods::HP: if (!can_add_hp(tank)) return false; break;
    case Goods::ARM: if (!can_add_arm(tank)) return false; break;
    case Goods::SPEED: if (!can_add_speed(tank)) return false; break;
    case Goods::RELOAD: if (!can_add_reload(tank)) return false; break;
    default: break;
  }
  // From here on the money is gone, so nothing below may refuse.
  if (!shop::pay(price)) return false;
  switch (goods) {
    case Goods::TANK:
      tank.m_is_buy = true;
      SaveLoadManager::SetInt(tank.m_type_is_buy, 1);
      break;
    // The increment comes first, so the stored number is the new count: 2 becomes 3 and 3 is
    // written.
    case Goods::HP: SaveLoadManager::SetInt(tank.m_type_hp, ++tank.m_hp); break;
    case Goods::ARM: SaveLoadManager::SetInt(tank.m_type_arm, ++tank.m_arm); break;
    case Goods::SPEED: SaveLoadManager::SetInt(tank.m_type_speed, ++tank.m_speed); break;
    case Goods::RELOAD: SaveLoadManager::SetInt(tank.m_type_reload, ++tank.m_reload); break;
    case Goods::WEAPON_2:
      // A bought weapon becomes active at once.
      tank.m_bullet = 1;
      // Keeps the other weapon's bit: m_bullet_buy goes from 0 to 1, or from 2 to 3.
      tank.m_bullet_buy = owns_weapon_3(tank) ? 3 : 1;
      SaveLoadManager::SetInt(tank.m_type_bullet, tank.m_bullet);
      SaveLoadManager::SetInt(tank.m_type_bullet_buy, tank.m_bullet_buy);
      break;
    case Goods::WEAPON_3:
      tank.m_bullet = 2;
      // The same for bit 1: 1 becomes 3, and 0 becomes 2.
      tank.m_bullet_buy = owns_weapon_2(tank) ? 3 : 2;
      SaveLoadManager::SetInt(tank.m_type_bullet, tank.m_bullet);
      SaveLoadManager::SetInt(tank.m_type_bullet_buy, tank.m_bullet_buy);
      break;
  }
  SaveLoadManager::save_all();
  return true;
}

// Takes the number as given; the caller tests ownership first, as the screen does for weapons 2
// and 3.
void set_weapon(param_tank& tank, int weapon) {
  tank.m_bullet = weapon;
  SaveLoadManager::SetInt(tank.m_type_bullet, weapon);
  SaveLoadManager::save_all();
}

}  // namespace two_tank
