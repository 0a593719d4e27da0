#include "game/level_flow/level_progress.h"

#include "game/core/saturating.h"
#include "game/core/save_keys.h"
#include "game/core/save_load_manager.h"
#include "game/level_flow/scene_names.h"

void record_level_won(const std::string& scene, int n) {
  if (scene_names::is_test_level(scene)) return;
  bool changed = false;
  if (SaveLoadManager::HasKey(save_keys::kProgressLevel)) {
    if (SaveLoadManager::GetInt(save_keys::kProgressLevel) == n) {
      SaveLoadManager::SetInt(save_keys::kProgressLevel, Dravo::saturating_add(n, 1));
      changed = true;
    }
  } else if (n == 1) {
    SaveLoadManager::SetInt(save_keys::kProgressLevel, 2);
    changed = true;
  }
  // Progress is what a player must never lose to a crash: saved at once.
  if (changed) SaveLoadManager::save_all();
}
