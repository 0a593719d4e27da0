/*
 * Binds the texts and buttons of the panel by path at start, then lets a routine fill in the four
 * numbers one after another. Meanwhile update() watches the back key, so the player can leave
 * before the count is done. Button, key and registered methods all reach leave(), which fades out
 * and loads the chosen scene.
 */
#include "game/level_flow/game_over.h"

#include <string>

#include "engine/assets/component_registry.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/ui/text.h"
#include "game/core/back_key.h"
#include "game/core/constants.h"
#include "game/core/save_catalogue.h"
#include "game/core/save_keys.h"
#include "game/core/save_load_manager.h"
#include "game/damage/part_lookup.h"
#include "game/level_flow/scene_names.h"
#include "game/panels/abstract_panel.h"
#include "game/panels/fade_image.h"
#include "game/panels/ui_parts.h"
#include "game/sound/sound_manager.h"

void GameOver::methods(engine::Methods<GameOver>& m) {
  m.add("show_score", &GameOver::show_score).add("go_to_menu", &GameOver::go_to_menu).add("replay", &GameOver::replay);
}

void GameOver::on_start() {
  engine::Object& o = object();
  m_text_score = weak_of(find_on_child<engine::Text>(o, "Panel/TextScore"));
  m_text_total_score = weak_of(find_on_child<engine::Text>(o, "Panel/TextTotalScore"));
  m_text_gold = weak_of(find_on_child<engine::Text>(o, "Panel/TextGold"));
  m_text_total_gold = weak_of(find_on_child<engine::Text>(o, "Panel/TextTotalGold"));
  fade_ = weak_of(find_on_child<FadeImage>(o, "ImageFade"));
  fade_in_from_black(fade_.get());
  bind_child_button(o, "Panel/ButtonMenu", [this] { go_to_menu(); }, type_name());
  bind_child_button(o, "Panel/ButtonReplay", [this] { replay(); }, type_name());
  SoundManager::instance(runtime()).PlayMusic("Fail_1", false);
  show_score();
}

void GameOver::show_score() { start_routine(count_up()); }

// Level score comes first, total score 0.5 s later, level gold at 1.0 s and total gold at 1.5 s.
engine::Routine GameOver::count_up() {
  // Resolves the weak reference at each write, since a text may be gone after a wait.
  auto set = [](engine::Weak<engine::Text>& t, std::string s) { ui_parts::set_text(t.get(), std::move(s)); };
  set(m_text_score, std::to_string(Dravo::Constants::ScoreLevel()));
  co_await engine::wait_seconds(0.5);
  // The total as stored: decimal text of a 64-bit number.
  set(m_text_total_score, SaveLoadManager::HasKey(save_keys::kScore) ? SaveLoadManager::GetString(save_keys::kScore) : "0");
  co_await engine::wait_seconds(0.5);
  set(m_text_gold, std::to_string(Dravo::Constants::GoldLevel()));
  co_await engine::wait_seconds(0.5);
  set(m_text_total_gold, std::to_string(SaveCatalogue::money()));
}

void GameOver::update() {
  if (back_pressed(runtime().input())) go_to_menu();
}

void GameOver::go_to_menu() { leave(std::string(scene_names::kMenu)); }
// This screen is a scene of its own, so the level to replay is taken from the name kept in
// Dravo::Constants.
void GameOver::replay() { leave(Dravo::Constants::get_last_loaded_scene()); }

void GameOver::leave(std::string scene) {
  // Menu and replay share this flag: whichever is chosen first wins, and later presses during the
  // fade do nothing.
  if (leaving_) return;
  leaving_ = true;
  fade_to_black_then_load(fade_.get(), runtime(), std::move(scene));
}
