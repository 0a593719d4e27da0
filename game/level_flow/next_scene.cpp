/*
 * Runs the result screen after a level. Starting it slides the panel in and launches a routine
 * that banks the kill bonus first and then types the sums out piece by piece. A choice, from a
 * button or the back key, goes through leave(), which lets one through per showing, slides the
 * panel out and fades to the chosen scene. Before going to the shop, next() also writes the coming
 * level into NextLoadScene, where the shop finds it.
 */
#include "game/level_flow/next_scene.h"

#include <string>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/back_key.h"
#include "game/core/constants.h"
#include "game/core/saturating.h"
#include "game/core/save_catalogue.h"
#include "game/core/save_keys.h"
#include "game/core/save_load_manager.h"
#include "game/damage/part_lookup.h"
#include "game/level_flow/next_load_scene.h"
#include "game/level_flow/scene_exists.h"
#include "game/level_flow/scene_names.h"
#include "game/panels/fade_image.h"
#include "game/panels/ui_parts.h"
#include "game/sound/sound_manager.h"

void NextScene::on_start() {
  m_time_move = 2;
  engine::Object& o = object();
  m_text_score = weak_of(find_on_child<engine::Text>(o, "PanelNextLevel/TextScore"));
  m_text_total_score = weak_of(find_on_child<engine::Text>(o, "PanelNextLevel/TextTotalScore"));
  m_text_gold = weak_of(find_on_child<engine::Text>(o, "PanelNextLevel/TextGold"));
  m_text_total_gold = weak_of(find_on_child<engine::Text>(o, "PanelNextLevel/TextTotalGold"));
  m_fade_image = weak_of(find_on_child<FadeImage>(o, "ImageFade"));
  if (engine::Object* p = o.find("PanelNextLevel")) m_panel = p->handle();
  if (engine::Object* p = m_panel.get()) p->set_active(false);
  m_button_exit = weak_of(bind_button("PanelNextLevel/ButtonExit", [this] { exit(); }));
  m_button_replay = weak_of(bind_button("PanelNextLevel/ButtonReplay", [this] { replay(); }));
  m_button_next = weak_of(bind_button("PanelNextLevel/ButtonNext", [this] { next(); }));

  fade_in_from_black(m_fade_image.get());
  ShowPanel();
  SoundManager::instance(runtime()).PlayMusic("Success_2", false);
  start_routine(tally());
}

bool NextScene::isActivePanel() {
  engine::Object* p = m_panel.get();
  return p && p->active_self();
}

void NextScene::ShowPanel() {
  arm_buttons();
  engine::Object* p = m_panel.get();
  if (!p) return;
  p->set_active(true);
  start_routine(MovePanel(m_start_position, {0, 0, 0}, p, nullptr));
}

void NextScene::HidePanel() {
  // The end callback holds a weak handle, since the panel may be gone by the time the slide
  // finishes. The panel is switched off only then, so it stays visible while it moves.
  engine::Weak<engine::Object> panel = m_panel;
  start_routine(MovePanel({0, 0, 0}, m_hide_position, panel.get(), [panel] {
    if (engine::Object* p = panel.get()) p->set_active(false);
  }));
}

// Example: 7 kills and 120 gold give a bonus of 70, typed as "7 * 10 = 70" and "120 + 70 = 190".
engine::Routine NextScene::tally() {
  using Dravo::saturating_add;
  using Dravo::saturating_mul;
  const int k = Dravo::Constants::KillEnemyLevel(), g = Dravo::Constants::GoldLevel();
  const int bonus = saturating_mul(k, kCoinsPerKill);
  // The bonus is stored and saved before the first wait, so leaving while the sums are still being
  // typed does not lose it. The total money shown last therefore already contains it.
  SaveLoadManager::SetInt(save_keys::kMoney, saturating_add(SaveCatalogue::money(), bonus));
  SaveLoadManager::save_all();
  co_await engine::wait_seconds(1);
  auto set = [](engine::Weak<engine::Text>& t, std::string s) { ui_parts::set_text(t.get(), std::move(s)); };
  // Appends to what the text shows now, so the steps below must keep their order. A text that is
  // missing is skipped.
  auto add = [](engine::Weak<engine::Text>& t, const std::string& s) {
    if (engine::Text* text = t.get()) text->set_text(text->text + s);
  };
  set(m_text_score, std::to_string(k));
  co_await engine::wait_seconds(0.1);
  add(m_text_score, " * ");
  co_await engine::wait_seconds(0.1);
  add(m_text_score, std::to_string(kCoinsPerKill) + " ");
  co_await engine::wait_seconds(0.1);
  add(m_text_score, "= ");
  co_await engine::wait_seconds(0.1);
  add(m_text_score, std::to_string(bonus));
  co_await engine::wait_seconds(0.1);
  set(m_text_total_score, std::to_string(SaveCatalogue::kill_enemy()));
  co_await engine::wait_seconds(0.5);
  set(m_text_gold, std::to_string(g));
  co_await engine::wait_seconds(0.1);
  add(m_text_gold, " + ");
  co_await engine::wait_seconds(0.1);
  add(m_text_gold, std::to_string(bonus));
  co_await engine::wait_seconds(0.1);
  add(m_text_gold, " = " + std::to_string(saturating_add(g, bonus)));
  co_await engine::wait_seconds(0.5);
  set(m_text_total_gold, std::to_string(SaveCatalogue::money()));
}

void NextScene::update() {
  // The first back press leaves as "exit" does; later ones are ignored.
  if (m_stop_escape) return;
  if (back_pressed(runtime().input())) {
    m_stop_escape = true;
    exit();
  }
}

void NextScene::leave(const std::string& scene) {
  if (!take_buttons()) return;  // one choice per showing
  // Set for button choices too, so a back press during the fade is not taken as another choice.
  m_stop_escape = true;
  HidePanel();
  fade_to_black_then_load(m_fade_image.get(), runtime(), scene);
}

void NextScene::exit() { leave(std::string(scene_names::kMenu)); }

// Level 4 leads to "level_5" when that scene exists. Level 99 gives n = 100, which is not looked
// up and falls through to the congratulations.
std::string NextScene::next_scene_after(engine::Runtime& runtime, int level) {
  const int n = level + 1;
  // Past the last level there is no level to start: the congratulations (or the menu).
  if (n < 100 && scene_exists(runtime, scene_names::level(n))) return scene_names::level(n);
  if (scene_exists(runtime, scene_names::kCongratulations)) return std::string(scene_names::kCongratulations);
  return std::string(scene_names::kMenu);
}

void NextScene::next() {
  std::string after = next_scene_after(runtime(), Dravo::Constants::get_number_last_loaded_scene());
  // rfind from position 0 tests only the start of the name, so "level_5" goes on through the shop,
  // while the congratulations and the menu are loaded directly.
  if (after.rfind(scene_names::kLevelPrefix, 0) != 0) {
    leave(after);
    return;
  }
  // Looks without taking the buttons, because leave() takes them itself. A second press stops
  // here, before it can change the scene the shop will read.
  if (!buttons_armed()) return;
  NextLoadScene::instance(runtime()).set_NextScene(after);
  leave(std::string(scene_names::kTankShop));
}

void NextScene::replay() {
  const int n = Dravo::Constants::get_number_last_loaded_scene();
  // Numbers below 2, 0 included, replay "level_1". The level is loaded directly, without the shop.
  leave(scene_names::level(n < 2 ? 1 : n));
}
