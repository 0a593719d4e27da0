/*
 * Enables a level button if its level is open at the progress read from the manager two objects
 * up.
 */
#include "game/menus/button_level.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "game/level_flow/main_menu_manager.h"
#include "game/menus/level_unlock.h"

void ButtonLevel::on_create() {
  // Levels count from 1, so zero or a negative setting means the first level.
  if (m_my_level <= 0) m_my_level = 1;
  m_button = object().get_component<engine::Button>();
}

void ButtonLevel::on_start() {
  engine::Object* parent = object().parent();
  engine::Object* grandparent = parent ? parent->parent() : nullptr;
  MainMenuManager* manager = grandparent ? grandparent->get_component<MainMenuManager>() : nullptr;
  if (!manager) {
    engine::log_once("button-level-manager", "ButtonLevel: '" + object().name() + "' has no MainMenuManager two levels up");
    // Without a manager the button is left untouched.
    return;
  }
  m_progress_level = manager->ProgressLevel();
  if (menus::level_open(m_my_level, m_progress_level) && m_button) m_button->set_interactable(true);
}
