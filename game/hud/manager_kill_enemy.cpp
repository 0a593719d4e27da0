/*
 * Counts kills while the component is enabled: each kill event raises the level's count, the total
 * and the shared KillEnemyLevel by one. The total is loaded on creation and stored on destruction,
 * while the text shows the level's count.
 */
#include "game/hud/manager_kill_enemy.h"

#include <string>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/events/messenger.h"
#include "engine/ui/text.h"
#include "game/core/constants.h"
#include "game/core/game_events.h"
#include "game/core/saturating.h"
#include "game/core/save_catalogue.h"
#include "game/core/save_keys.h"
#include "game/core/save_load_manager.h"
#include "game/damage/part_lookup.h"

void ManagerKillEnemy::on_create() {
  m_text = weak_of(object().get_component_in_children<engine::Text>(true));
  load();
  // KillEnemyLevel lives outside the component, so it still holds the previous level's count until
  // it is reset here.
  Dravo::Constants::set_KillEnemyLevel(0);
}

void ManagerKillEnemy::load() {
  // With no stored value the total keeps its initial 0.
  if (SaveLoadManager::HasKey(save_keys::kKillEnemy)) m_enemy_kill_all = SaveCatalogue::kill_enemy();
  show();
}

void ManagerKillEnemy::save() { SaveLoadManager::SetInt(save_keys::kKillEnemy, m_enemy_kill_all); }

void ManagerKillEnemy::on_enable() { runtime().messenger().add_listener(GameEvents::kill, this, &ManagerKillEnemy::AddKill); }
void ManagerKillEnemy::on_disable() {
  runtime().messenger().remove_listener(GameEvents::kill, this, &ManagerKillEnemy::AddKill);
}

void ManagerKillEnemy::AddKill() {
  m_enemy_kill = Dravo::saturating_add(m_enemy_kill, 1);
  m_enemy_kill_all = Dravo::saturating_add(m_enemy_kill_all, 1);
  Dravo::Constants::set_KillEnemyLevel(Dravo::saturating_add(Dravo::Constants::KillEnemyLevel(), 1));
  show();
}

void ManagerKillEnemy::show() {
  // Hiding stops the text alone; AddKill has already counted by then.
  if (m_is_hide_ui) return;
  if (engine::Text* t = m_text.get()) t->set_text(std::to_string(m_enemy_kill));
}
