#pragma once
// One row of the tank table, and the same row with the player's upgrades.
#include <cstdint>
#include <string>

struct TankProperty {
  int32_t m_type = 0;
  std::string m_name;
  std::string m_avatar;  // sprite resource path ("Sprites/TankShop/" + key); empty = no picture
  int32_t m_health = 0;
  int32_t m_armor = 0;
  int32_t m_speed = 0;
  int32_t m_damage = 0;
  int32_t m_reload = 0;
  int32_t m_cost = 0;
  int32_t m_cost_health = 0;
  int32_t m_cost_armor = 0;
  int32_t m_cost_damage = 0;
  int32_t m_cost_speed = 0;
  int32_t m_cost_reload = 0;
  int32_t m_hide = 0;
};

// Results are truncated toward zero after single-precision steps.
class TankPropertyShop : public TankProperty {
 public:
  // Reload levels past this one take nothing more off the reload time.
  static constexpr int kMaxReloadSteps = 4;

  TankPropertyShop() = default;
  explicit TankPropertyShop(const TankProperty& row) : TankProperty(row) {}

  int32_t m_is_buy = 0;
  int32_t m_buy_health = 0;
  int32_t m_buy_armor = 0;
  int32_t m_buy_damage = 0;
  int32_t m_buy_speed = 0;
  int32_t m_buy_reload = 0;

  int32_t getHP() const;
  int32_t getArmor() const;
  int32_t getDamage() const;
  int32_t getSpeed() const;
  // The driving force: getSpeed() * 700 / 20 in integer arithmetic.
  int32_t getRealSpeed() const;
  // Tenths of a second between shots.
  int32_t getReload() const;
  int32_t getPriceHP() const;
  int32_t getPriceArmor() const;
  int32_t getPriceDamage() const;
  int32_t getPriceSpeed() const;
  int32_t getPriceReload() const;
  // "Tank_" + type + "_": the prefix of this tank's saved keys.
  std::string getPrefs() const;

  // Reads the five upgrade counters from the saved keys (absent keys keep 0).
  void load_upgrades();
};
