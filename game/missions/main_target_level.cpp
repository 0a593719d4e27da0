/*
 * Sets up a level's mission when its object is created: map properties may override the configured
 * target and music, then the target selects the checker component and the briefing text. When
 * NextLevel is broadcast, mission_complete swaps the music and the text.
 */
#include "game/missions/main_target_level.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/level/map_properties.h"
#include "engine/core/runtime.h"
#include "engine/events/messenger.h"
#include "game/core/game_events.h"
#include "engine/ui/text_table.h"
#include "game/missions/mission_property.h"
#include "game/missions/target_checkers.h"
#include "game/sound/sound_manager.h"

using TargetLevel = MainTargetLevel::TargetLevel;

void MainTargetLevel::fields(engine::Fields<MainTargetLevel>& f) {
  f.add("m_target_level", &MainTargetLevel::m_target_level).add("m_music", &MainTargetLevel::m_music);
}

MissionText mission_text(TargetLevel target) {
  // Has keys for the same four targets that on_create adds a checker for; a target added to one
  // switch needs a case in the other.
  switch (target) {
    case TargetLevel::KILL_ALL_ENEMY: return {"mission.kill_all_enemy"};
    case TargetLevel::DESTROY_ENEMY_BUILDINGS: return {"mission.destroy_enemy_buildings"};
    case TargetLevel::KILL_THE_BOSS: return {"mission.kill_the_boss"};
    case TargetLevel::KILL_ENEMY_AND_DESTROY_BUILDINGS: return {"mission.kill_enemy_and_destroy_buildings"};
    default: return {""};
  }
}

void MainTargetLevel::on_create() {
  // A level built from a map takes its mission and music from the map's own properties.
  if (auto* map = object().get_component<engine::MapProperties>()) {
    std::string error;
    // On failure m_target_level keeps its configured value and the reason is logged with the map's
    // file name. This must run before the switch below, which reads the target.
    if (auto target = mission_from_properties(map->properties, error)) m_target_level = *target;
    else engine::log(map->file + ": " + error);
    // A missing or empty property leaves m_music as configured.
    if (auto* music = map->get<std::string>(kMusicProperty); music && !music->empty()) m_music = *music;
  }
  // Registered ahead of the switch, whose default branch returns early, so a level without a
  // checker still reacts to NextLevel.
  runtime().messenger().add_listener(GameEvents::NextLevel, this, &MainTargetLevel::mission_complete);
  MissionText text = mission_text(m_target_level);
  switch (m_target_level) {
    case TargetLevel::KILL_ALL_ENEMY: object().add_component<TargetKillAllEnemy>(); break;
    case TargetLevel::DESTROY_ENEMY_BUILDINGS: object().add_component<TargetDestroyAllBuilding>(); break;
    case TargetLevel::KILL_THE_BOSS: object().add_component<TragetKillTheBoss>(); break;
    case TargetLevel::KILL_ENEMY_AND_DESTROY_BUILDINGS: object().add_component<TargetKillEnemyAndBuilding>(); break;
    default: return;  // no checker: such a level is not won by its mission
  }
  // Reached only after a checker was added, so the key is never the empty one.
  m_text_brifing = engine::TextTable::of(runtime()).get(text.key);
}

// Relies on on_create having already settled m_music.
void MainTargetLevel::on_start() { SoundManager::instance(runtime()).PlayMusic(m_music, true); }

void MainTargetLevel::mission_complete() {
  SoundManager::instance(runtime()).PlayMusic("Success_1", false);
  m_text_brifing = engine::TextTable::of(runtime()).get("mission.complete");
}

void MainTargetLevel::on_destroy() {
  // Must name the same event, object and method as the add_listener call in on_create, so that no
  // broadcast goes to a destroyed component.
  runtime().messenger().remove_listener(GameEvents::NextLevel, this, &MainTargetLevel::mission_complete);
}
