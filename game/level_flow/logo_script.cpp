/*
 * Does the launch bookkeeping at start, before the button is bound, so the choice between preview
 * and menu is settled by the time the player can leave. go_to_main_menu() then loads the tank
 * table and the chosen scene.
 */
#include "game/level_flow/logo_script.h"

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "game/core/saturating.h"
#include "game/core/save_catalogue.h"
#include "game/core/save_keys.h"
#include "game/core/save_load_manager.h"
#include "game/level_flow/scene_names.h"
#include "game/sound/sound_manager.h"
#include "game/tank/tank_property_json.h"

void LogoScript::on_create() { SoundManager::instance(runtime()).fadeSpeed = 3; }

bool LogoScript::count_launch() {
  using namespace save_keys;
  const int launches = Dravo::saturating_add(SaveCatalogue::game_start(), 1);
  SaveLoadManager::SetInt(kGameStart, launches);
  const int progress = SaveCatalogue::progress_level();
  // Installations from before the level count changed get two levels more, once.
  if (launches > 1 && progress > 1 && SaveCatalogue::game_update() == 0)
    SaveLoadManager::SetInt(kProgressLevel, Dravo::saturating_add(progress, 2));
  // Written at every launch, the first included, so the step above cannot run twice. An old store
  // with progress 4 becomes 6 once, then stays.
  SaveLoadManager::SetInt(kGameUpdate, kMigrationMarker);
  SaveLoadManager::save_all();
  // A stored value decides alone, zero or less meaning show; the launch and progress thresholds
  // count only without one.
  if (SaveLoadManager::HasKey(kPreview)) return SaveLoadManager::GetInt(kPreview) <= 0;
  return launches >= 6 && progress >= 6;
}

void LogoScript::on_start() {
  is_show_preview = count_launch();
  if (engine::Object* b = object().scene().find(m_button))
    if (auto* button = b->get_component<engine::Button>()) button->on_click.add([this] { go_to_main_menu(); });
}

void LogoScript::go_to_main_menu() {
  if (leaving_) return;
  leaving_ = true;
  TankPropertyJson::instance(runtime());  // the tank table is read once, here
  runtime().load_scene(is_show_preview ? scene_names::kPreview : scene_names::kMenu);
}
