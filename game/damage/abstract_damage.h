#pragma once
// Base of everything that deals damage on contact (projectiles, lasers, boss parts). The
// damage is rolled between m_min_damage and m_damage by the dealer itself.
#include "engine/assets/fields.h"
#include "engine/core/component.h"

class AbstractDamage : public engine::Component {
  TREADFIRE_COMPONENT(AbstractDamage)
 public:
  int m_damage = 10;     // upper end of the roll
  int m_min_damage = 5;  // lower end of the roll

  int Damage() const { return m_damage; }
  // Guns write this on every projectile they spawn; the lower end follows at 70 %.
  void set_Damage(int value) {
    m_damage = value;
    m_min_damage = static_cast<int>(static_cast<float>(value) * 0.7f);
  }

  static void fields(engine::Fields<AbstractDamage>& f) {
    f.add("m_damage", &AbstractDamage::m_damage).add("m_min_damage", &AbstractDamage::m_min_damage);
  }
};
