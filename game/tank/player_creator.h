#pragma once
// Sits at a player's spawn point in a level: builds that player's tank from the tank table,
// the saved choice and the bought upgrades, and hands it to the player's camera.
#include <string>

#include "engine/assets/fields.h"
#include "engine/core/component.h"
#include "engine/core/weak.h"

namespace engine {
class Object;
}
class TankControllerScript;
class PlayerStatsScript;
class AbstractGunScript;

class PlayerCreator : public engine::Component {
  TREADFIRE_COMPONENT(PlayerCreator)
 public:
  static constexpr const char* kTankTemplatePrefix = "Prefabs/Tank/Player/Tank_";

  std::string m_player = "pl1";
  int m_tank_selected = 1;
  engine::Weak<engine::Object> m_level;
  engine::Weak<engine::Object> m_player_tank;
  engine::Weak<TankControllerScript> m_tank_controller;
  engine::Weak<PlayerStatsScript> m_player_stats_script;
  engine::Weak<AbstractGunScript> m_gun_script;

  void on_create() override;
  void on_start() override;

  static void fields(engine::Fields<PlayerCreator>& f) {
    f.add("m_player", &PlayerCreator::m_player).add("m_tank_selected", &PlayerCreator::m_tank_selected);
  }

 private:
  int choose_tank_type();
};
