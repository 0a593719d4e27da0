/*
 * Supplies the effect tests with a working tank and a recorder of effect events. A test has the
 * recorder listen on the scenario's messenger, builds the tank in the same scenario, then applies
 * buffs or hits and compares the recorded events and the tank's parts with what it expects. Both
 * hold or hand out plain pointers into the scenario, so they are of use only while it lives.
 */
#pragma once
// A player tank built in code with the parts the effect system works on, and a recorder of the
// effect events.
#include <utility>
#include <vector>

#include "../damage/damage_probes.h"
#include "engine/events/messenger.h"
#include "game/core/game_events.h"
#include "game/damage/damage_script.h"
#include "game/effects/effect_system.h"
#include "game/tank/player_stats_script.h"
#include "game/tank/tank_controller_script.h"
#include "game/weapons/abstract_gun_script.h"
#include "support/scenario.h"

namespace test {

using buff_effect = EffectSystem::buff_effect;

// Keeps the events in order of arrival, with starts and stops apart, so a test can compare a whole
// list and also prove that nothing was sent.
struct EffectEvents {
  std::vector<std::pair<buff_effect, float>> started;
  std::vector<buff_effect> stopped;
  std::vector<std::pair<Dravo::TypeDamage, float>> debuffs_started;
  std::vector<Dravo::TypeDamage> debuffs_stopped;
  int cleared = 0;

  void start(buff_effect b, float t) { started.emplace_back(b, t); }
  void stop(buff_effect b) { stopped.push_back(b); }
  void start_debuff(Dravo::TypeDamage d, float t) { debuffs_started.emplace_back(d, t); }
  void stop_debuff(Dravo::TypeDamage d) { debuffs_stopped.push_back(d); }
  void clear() { ++cleared; }

  // Registers this object's own address and never removes it, so the recorder must stay where it
  // is while events are being sent.
  void listen(engine::Messenger& m) {
    m.add_listener(GameEvents::StartBuff, this, &EffectEvents::start);
    m.add_listener(GameEvents::StopBuff, this, &EffectEvents::stop);
    m.add_listener(GameEvents::StartDebuff, this, &EffectEvents::start_debuff);
    m.add_listener(GameEvents::StopDebuff, this, &EffectEvents::stop_debuff);
    m.add_listener(GameEvents::ClearAllEffect, this, &EffectEvents::clear);
  }
};

// Owns nothing: the pointers refer to components that belong to the scene's objects.
struct EffectTank {
  engine::Object* object = nullptr;
  EffectSystem* effects = nullptr;
  DamageScript* ds = nullptr;
  TankControllerScript* controller = nullptr;
  AbstractGunScript* gun = nullptr;
  PlayerStatsScript* stats = nullptr;
};

// Own speed 800, turn rate 120, gun period 0.8; resistances fire, ice, plasma, acid.
inline EffectTank make_effect_tank(Scenario& s, const char* name, DamageScript::ResistBlock resists = {}) {
  EffectTank t;
  // Created inactive, so that the parts and their values are all in place before anything is
  // enabled.
  t.object = inactive_object(s.scene(), name);
  engine::Object* turret = s.scene().create_object("turret", t.object);
  // The gun sits two levels down, tank to turret to gun, and not on the tank itself.
  t.gun = s.scene().create_object("gun", turret)->add_component<AbstractGunScript>();
  t.ds = t.object->add_component<DamageScript>();
  // Written before activation, so these count as the tank's own resistances: {30, 0, 0, 0} gives
  // 30 against fire and none against the rest.
  t.ds->m_resist_fire = resists[0];
  t.ds->m_resist_ice = resists[1];
  t.ds->m_resist_plasma = resists[2];
  t.ds->m_resist_acid = resists[3];
  t.controller = t.object->add_component<TankControllerScript>();
  t.stats = t.object->add_component<PlayerStatsScript>();
  t.stats->m_name = name;
  t.stats->m_armor = 0;
  t.effects = t.object->add_component<EffectSystem>();
  // Everything above has to come before this line. The step after it lets the parts start, so the
  // caller gets a tank that is ready for effects.
  t.object->set_active(true);
  s.step();
  return t;
}

}  // namespace test
