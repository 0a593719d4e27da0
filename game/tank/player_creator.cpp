/*
 * Builds one player's tank in two phases. on_create picks a tank type, instantiates its template
 * at this object's place, hangs it under the level's player layer and copies the table values,
 * upgrades included, into the tank's stats, controller and gun. on_start then announces the tank
 * to its camera, working from the weak references that on_create left behind.
 */
#include "game/tank/player_creator.h"

#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/events/messenger.h"
#include "game/core/constants.h"
#include "game/core/game_events.h"
#include "game/core/save_keys.h"
#include "game/core/save_load_manager.h"
#include "game/tank/player_stats_script.h"
#include "game/tank/tank_controller_script.h"
#include "game/tank/tank_property.h"
#include "game/tank/tank_property_json.h"
#include "game/weapons/abstract_gun_script.h"

// The saved choice wins over the value set in the level. If the table lacks saved type 9 but has
// the level's type 1, the result is 1; if it lacks both, the table's first type is used. An empty
// table skips the fallback, as there is no first type to take, and the number passes through
// unchecked.
int PlayerCreator::choose_tank_type() {
  std::string_view key = m_player == "pl2" ? save_keys::kTankSelected2 : save_keys::kTankSelected;
  int chosen = SaveLoadManager::HasKey(key) ? SaveLoadManager::GetInt(key) : m_tank_selected;
  // A saved type the table does not know (an old save, a removed tank) must not lose the player.
  TankPropertyJson& table = TankPropertyJson::instance(runtime());
  if (!table.has(chosen) && table.Size() > 0) {
    int fallback = table.has(m_tank_selected) ? m_tank_selected : table.getTypes().front();
    engine::log("PlayerCreator: tank type " + std::to_string(chosen) + " is not in the tank table; using type " +
                std::to_string(fallback));
    chosen = fallback;
  }
  return chosen;
}

void PlayerCreator::on_create() {
  // In a one-player game every creator not named "pl1" switches itself off here, before a tank is
  // built.
  if (m_player != "pl1" && !Dravo::Constants::is_two_player) {
    object().set_active(false);
    return;
  }
  if (engine::Object* level = object().scene().find_with_tag("Level")) m_level = level->handle();
  m_tank_selected = choose_tank_type();

  std::string path = kTankTemplatePrefix + std::to_string(m_tank_selected);
  auto prefab = runtime().assets().template_exists(path) ? runtime().assets().load_template(path) : nullptr;
  if (!prefab) {
    engine::log("Player not created!");
    return;
  }
  engine::InstantiateOptions at;
  at.set_transform = true;
  at.position = object().position();
  at.rotation = object().rotation();
  engine::Object* tank = engine::instantiate(*prefab, object().scene(), at);
  m_player_tank = tank->handle();

  // A missing level or layer is only logged; the tank is still set up and playable without that
  // parent.
  if (engine::Object* level = m_level.get()) {
    if (engine::Object* players = level->find("Player")) tank->set_parent(players);
    else engine::log("Level->Player layer not find");
  } else {
    engine::log("Level layer not find");
  }

  auto* controller = tank->get_component<TankControllerScript>();
  auto* stats = tank->get_component<PlayerStatsScript>();
  engine::Object* gun_object = tank->find("turret/gun");
  auto* gun = gun_object ? gun_object->get_component<AbstractGunScript>() : nullptr;
  if (controller) m_tank_controller = controller->weak_self<TankControllerScript>();
  if (stats) m_player_stats_script = stats->weak_self<PlayerStatsScript>();
  if (gun) m_gun_script = gun->weak_self<AbstractGunScript>();

  // The upgrades must be loaded before the getters below are read, or the tank would get its plain
  // table values.
  TankPropertyShop shop(TankPropertyJson::instance(runtime()).getTankProperty(m_tank_selected));
  shop.load_upgrades();
  if (stats) {
    // The maximum goes first because set_Health clamps to it: with a maximum of 100, setting 150
    // would leave 100.
    stats->set_MaxHealth(float(shop.getHP()));
    stats->set_Health(stats->MaxHealth());
    stats->set_MaxArmor(float(shop.getArmor()));
    stats->set_Armor(0);  // every tank starts a level without armour
  } else {
    engine::log_once("creator-no-stats", "PlayerCreator: the tank has no PlayerStatsScript");
  }
  if (controller) {
    controller->BaseSpeed = float(shop.getRealSpeed());
    controller->set_buffSpeed(controller->BaseSpeed);
  }
  if (gun) {
    // The table holds tenths: a reload of 15 becomes a ShootingRate of 1.5.
    gun->ShootingRate = float(shop.getReload()) / 10.0f;
    gun->set_buffShootingRate(gun->ShootingRate);
    gun->set_Damage(shop.getDamage());
  }
  // The name has to be in place before the stats' on_start, which builds its event names and the
  // second player's look from it.
  if (stats) stats->set_Name(m_player);
}

void PlayerCreator::on_start() {
  engine::Object* tank = m_player_tank.get();
  PlayerStatsScript* stats = m_player_stats_script.get();
  // Both references are empty when on_create gave up early, and then no camera is told.
  if (!tank || !stats) return;
  if (stats->Name() == "pl1") runtime().messenger().broadcast(GameEvents::SetTrsfToCam, tank);
  else if (stats->Name() == "pl2") runtime().messenger().broadcast(GameEvents::SetTrsfToCam_2, tank);
}
