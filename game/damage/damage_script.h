#pragma once
// The one way to hurt an object: Damage() applies the matching resistance and hands the hit to
// every listener. An object without a DamageScript (or without listeners) cannot be hurt.
#include <array>
#include <functional>

#include "engine/assets/fields.h"
#include "engine/core/component.h"
#include "engine/events/callback_list.h"
#include "game/core/type_damage.h"

class DamageScript : public engine::Component {
  TREADFIRE_COMPONENT(DamageScript)
 public:
  static constexpr int MAX_RESIST = 99;

  // Listener signature: (damage after resistance, at least 1; target class; damage type).
  using onDamage = std::function<void(float, Dravo::TypeObjectDamage, Dravo::TypeDamage)>;
  using OnDamageList = engine::CallbackList<float, Dravo::TypeObjectDamage, Dravo::TypeDamage>;
  // Resistances as one block in the order fire, ice, plasma, acid.
  using ResistBlock = std::array<int, 4>;

  // Working resistances (percent), changed by buffs.
  int m_resist_fire = 0;
  int m_resist_ice = 0;
  int m_resist_plasma = 0;
  int m_resist_acid = 0;

  // Listeners subscribe when enabled and unsubscribe when disabled. Called from a snapshot,
  // so a listener may unsubscribe (or despawn its object) while being called.
  OnDamageList DelegateOnDamage;
  engine::CallbackId add_DelegateOnDamage(onDamage listener) {
    return DelegateOnDamage.add(std::move(listener));
  }
  void remove_DelegateOnDamage(engine::CallbackId id) { DelegateOnDamage.remove(id); }

  void Damage(float d, Dravo::TypeObjectDamage tod, Dravo::TypeDamage td);
  // Delivers d unchanged (never below 1) to the listeners; for hits that no resistance applies to.
  void deliver(float d, Dravo::TypeObjectDamage tod, Dravo::TypeDamage td);
  bool has_listeners() const { return !DelegateOnDamage.empty(); }

  // d reduced by the matching working resistance, not delivered.
  float get_fire_damage(float d) const { return reduce(d, m_resist_fire); }
  float get_ice_damage(float d) const { return reduce(d, m_resist_ice); }
  float get_plasma_damage(float d) const { return reduce(d, m_resist_plasma); }
  float get_acid_damage(float d) const { return reduce(d, m_resist_acid); }
  float get_damage(float d, Dravo::TypeDamage td) const;

  // Clamps each working resistance into 0..MAX_RESIST.
  void check_max_resist();

  ResistBlock resists() const { return {m_resist_fire, m_resist_ice, m_resist_plasma, m_resist_acid}; }
  void set_resists(const ResistBlock& block);
  const ResistBlock& buff_resists() const { return m_buff_resist; }
  int buffResistFire() const { return m_buff_resist[0]; }
  int buffResistIce() const { return m_buff_resist[1]; }
  int buffResistPlasma() const { return m_buff_resist[2]; }
  int buffResistAcid() const { return m_buff_resist[3]; }
  // Puts the working resistances back to the object's own.
  void reset_resists() { set_resists(m_buff_resist); }

  void on_create() override;

  static void fields(engine::Fields<DamageScript>& f) {
    f.add("m_resist_fire", &DamageScript::m_resist_fire)
        .add("m_resist_ice", &DamageScript::m_resist_ice)
        .add("m_resist_plasma", &DamageScript::m_resist_plasma)
        .add("m_resist_acid", &DamageScript::m_resist_acid);
  }

 private:
  static float reduce(float d, int resist) {
    return d + (static_cast<float>(resist) * d) / -100.0f;
  }

  // The object's own resistances (fire, ice, plasma, acid), copied on creation.
  ResistBlock m_buff_resist{};
};
