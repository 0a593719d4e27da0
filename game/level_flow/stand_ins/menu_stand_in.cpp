/*
 * Wires the two play buttons and the menu music, then hands over to the shop. Both buttons end in
 * play(), which records the player count and fills NextLoadScene before loading the shop. The shop
 * reads its way forward and its way back from there.
 */
#include "game/level_flow/stand_ins/menu_stand_in.h"

#include <string>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "game/core/constants.h"
#include "game/core/save_catalogue.h"
#include "game/level_flow/next_load_scene.h"
#include "game/level_flow/scene_exists.h"
#include "game/level_flow/scene_names.h"
#include "game/panels/abstract_panel.h"
#include "game/sound/sound_manager.h"

std::string MenuStandIn::level_to_play(engine::Runtime& runtime) {
  int n = SaveCatalogue::progress_level();
  // Capped first, then stepped down to a level that exists: progress 12 with no "level_12" or
  // "level_11" gives "level_10". "level_1" is returned without a check.
  if (n > Dravo::Constants::MAX_LEVEL) n = Dravo::Constants::MAX_LEVEL;
  while (n > 1 && !scene_exists(runtime, scene_names::level(n))) --n;
  return scene_names::level(n < 1 ? 1 : n);
}

void MenuStandIn::on_start() {
  bind_child_button(object(), "ButtonPlay", [this] { play(false); }, type_name());
  bind_child_button(object(), "ButtonTwoPlayers", [this] { play(true); }, type_name());
  SoundManager::instance(runtime()).PlayMusic("menu", true);
}

void MenuStandIn::play(bool two_players) {
  // Only the first press counts, so a second one cannot change the mode or load again.
  if (leaving_) return;
  leaving_ = true;
  Dravo::Constants::is_two_player = two_players;
  NextLoadScene& next = NextLoadScene::instance(runtime());
  next.set_NextScene(level_to_play(runtime()));
  next.set_PrevScene(std::string(scene_names::kMenu));
  runtime().load_scene(scene_names::kTankShop);
}
