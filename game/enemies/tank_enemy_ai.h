#pragma once
// Holds an enemy tank's behaviour and swaps the behaviour component when told. Behaviours never
// switch by themselves: a tank keeps the one it was made with, or the one its spawner sets.
#include "engine/assets/fields.h"
#include "engine/core/component.h"

class TankEnemyAI : public engine::Component {
  TREADFIRE_COMPONENT(TankEnemyAI)
 public:
  enum class StateTank { STAND = 0, MOVE_WAYPOINTS = 1, MOVE_WAYPOINTS_MOVE_TO_PLAYER = 2, MOVE_TO_PLAYER = 3, MOVE_RANDOM = 4 };

  StateTank m_state_tank = StateTank::MOVE_WAYPOINTS;

  // Removes the current behaviour, then adds the one for state (none for STAND).
  void set_state(StateTank state);
  void remove_state(StateTank state);

  void on_create() override;

  static void fields(engine::Fields<TankEnemyAI>& f) { f.add("m_state_tank", &TankEnemyAI::m_state_tank); }
};

TREADFIRE_ENUM_NAMES(TankEnemyAI::StateTank, {"STAND", TankEnemyAI::StateTank::STAND},
                     {"MOVE_WAYPOINTS", TankEnemyAI::StateTank::MOVE_WAYPOINTS},
                     {"MOVE_WAYPOINTS_MOVE_TO_PLAYER", TankEnemyAI::StateTank::MOVE_WAYPOINTS_MOVE_TO_PLAYER},
                     {"MOVE_TO_PLAYER", TankEnemyAI::StateTank::MOVE_TO_PLAYER},
                     {"MOVE_RANDOM", TankEnemyAI::StateTank::MOVE_RANDOM})
