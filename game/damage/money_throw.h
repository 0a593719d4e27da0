#pragma once
// Scatters coins around an object when it is destroyed.
#include "engine/assets/fields.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "game/damage/preload_money.h"

class MoneyThrow : public engine::Component {
  TREADFIRE_COMPONENT(MoneyThrow)
 public:
  using NameMoney = PreloadMoney::NameMoney;

  int m_max_bronze = 5;
  int m_max_silver = 2;
  int m_max_gold = 0;
  float m_radius_throw = 1.0f;

  // 1..m_max_bronze bronze, 0..m_max_silver silver, 0..m_max_gold gold (bounds included).
  void TrowMoney();
  void TrowMoney(engine::Vec3 position);
  // money coins of one kind around the object, or around position.
  void TrowMoney(NameMoney name, int money);
  void TrowMoneyPosition(engine::Vec3 position, NameMoney name, int money);

  void on_create() override;

  static void fields(engine::Fields<MoneyThrow>& f) {
    f.add("m_max_bronze", &MoneyThrow::m_max_bronze)
        .add("m_max_silver", &MoneyThrow::m_max_silver)
        .add("m_max_gold", &MoneyThrow::m_max_gold)
        .add("m_radius_throw", &MoneyThrow::m_radius_throw);
  }
};
