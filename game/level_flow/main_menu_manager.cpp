/*
 * Splits a level choice into two steps: select() remembers the number and plays a hiding
 * animation, and load_level(), registered by name, loads the scene when called later. The shop has
 * its own direct way out.
 */
#include "game/level_flow/main_menu_manager.h"

#include <string>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/render/animator.h"
#include "game/core/save_catalogue.h"
#include "game/damage/part_lookup.h"
#include "game/level_flow/scene_names.h"

// The names are what scene data calls, so renaming one here breaks the buttons or animations that
// use it.
void MainMenuManager::methods(engine::Methods<MainMenuManager>& m) {
  m.add("load_level", &MainMenuManager::load_level).add("load_scene_tank_shop", &MainMenuManager::load_scene_tank_shop);
  m.add("level_1_select", &MainMenuManager::level_1_select).add("level_2_select", &MainMenuManager::level_2_select);
  m.add("level_3_select", &MainMenuManager::level_3_select).add("level_4_select", &MainMenuManager::level_4_select);
  m.add("level_5_select", &MainMenuManager::level_5_select).add("level_6_select", &MainMenuManager::level_6_select);
  m.add("level_7_select", &MainMenuManager::level_7_select).add("level_8_select", &MainMenuManager::level_8_select);
  m.add("level_9_select", &MainMenuManager::level_9_select).add("level_10_select", &MainMenuManager::level_10_select);
  m.add("level_11_select", &MainMenuManager::level_11_select).add("level_12_select", &MainMenuManager::level_12_select);
  m.add("level_13_select", &MainMenuManager::level_13_select).add("level_14_select", &MainMenuManager::level_14_select);
}

void MainMenuManager::on_create() {
  m_animator = weak_of(object().get_component<engine::Animator>());
  m_progress_level = SaveCatalogue::progress_level();
}

void MainMenuManager::select(int level) {
  m_curr_load_level = level;
  // Levels 1 to 7 play the first clip and 8 to 14 the second: 7 gives "hide_level_1", 8 gives
  // "hide_level_2".
  if (auto* a = m_animator.get()) a->play(level <= 7 ? "hide_level_1" : "hide_level_2");
}

void MainMenuManager::load_level() {
  // The number is -1 until a level is selected, so an early call does nothing.
  if (m_curr_load_level > 0) runtime().load_scene(scene_names::level(m_curr_load_level));
}

void MainMenuManager::load_scene_tank_shop() { runtime().load_scene(scene_names::kTankShop); }
