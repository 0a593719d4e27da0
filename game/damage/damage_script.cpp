/*
 * Carries a hit from Damage() through get_damage(), which picks the resistance by type, to
 * deliver(), which calls the listeners. The working resistances can be changed freely because
 * on_create() keeps a copy of the starting values for reset_resists().
 */
#include "game/damage/damage_script.h"

#include <algorithm>

#include "engine/core/math.h"

using Dravo::TypeDamage;
using Dravo::TypeObjectDamage;

void DamageScript::on_create() {
  // Clamp before copying, so that a later reset restores values already within range.
  check_max_resist();
  m_buff_resist = resists();
}

void DamageScript::check_max_resist() {
  for (int* r : {&m_resist_fire, &m_resist_ice, &m_resist_plasma, &m_resist_acid})
    *r = std::clamp(*r, 0, MAX_RESIST);
}

// Stores the block unclamped; a caller that may exceed the range follows with check_max_resist().
void DamageScript::set_resists(const ResistBlock& block) {
  m_resist_fire = block[0];
  m_resist_ice = block[1];
  m_resist_plasma = block[2];
  m_resist_acid = block[3];
}

float DamageScript::get_damage(float d, TypeDamage td) const {
  switch (td) {
    case TypeDamage::FIRE: return get_fire_damage(d);
    case TypeDamage::PLASMA: return get_plasma_damage(d);
    case TypeDamage::ICE: return get_ice_damage(d);
    case TypeDamage::ACID: return get_acid_damage(d);
    // PHYSICAL and NONE have no resistance and pass through whole.
    default: return d;
  }
}

void DamageScript::Damage(float d, TypeObjectDamage tod, TypeDamage td) { deliver(get_damage(d, td), tod, td); }

void DamageScript::deliver(float d, TypeObjectDamage tod, TypeDamage td) {
  if (DelegateOnDamage.empty()) return;
  // NaN counts as 1 too.
  DelegateOnDamage.invoke(engine::engine_max(d, 1.0f), tod, td);
}
