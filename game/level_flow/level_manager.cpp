/*
 * Drives a level through events and routines. on_create() picks a canvas, binds buttons and panels
 * and subscribes to the messenger; on_start() then looks up the mission and the tanks and opens
 * the briefing. Deaths arrive as events and lead to a respawn countdown or to the game-over panel,
 * whose continues broadcast the same respawn events as a finished countdown. The ways out of the
 * level meet in leave_to(), where the first one wins. Panels and texts are held weakly and checked
 * before use, so a scene may lack some of them.
 */
#include "game/level_flow/level_manager.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/events/messenger.h"
#include "engine/input/virtual_input.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/constants.h"
#include "game/core/game_events.h"
#include "game/core/input_names.h"
#include "engine/ui/text_table.h"
#include "game/core/run_report.h"
#include "game/core/saturating.h"
#include "game/damage/part_lookup.h"
#include "game/hud/manager_money.h"
#include "game/level_flow/level_progress.h"
#include "game/level_flow/scene_names.h"
#include "game/level_flow/text_brifing_manager.h"
#include "game/missions/main_target_level.h"
#include "game/panels/fade_image.h"
#include "game/panels/panel_game_over.h"
#include "game/panels/panel_pause.h"
#include "game/services/analytics_reporter.h"
#include "game/tank/player_stats_script.h"

namespace {

void set_active(engine::Object& root, const char* path, bool active) {
  if (engine::Object* o = root.find(path)) o->set_active(active);
}

// Hiding leaves the old string in place, so value counts only when show is true.
void show_text(const engine::Weak<engine::Text>& text, bool show, const std::string& value = {}) {
  engine::Text* t = text.get();
  if (!t) return;
  if (show) t->set_text(value);
  t->object().set_active(show);
}

}  // namespace

void LevelManager::on_create() {
  // Each entry points at the public fields of its player, so the death and respawn code can work
  // by index, with 1 - i as the partner. The pointers lead into this object itself, so it must
  // stay at its address.
  players_[0] = {"pl1", &m_is_dead_player_1, &m_text_restart_life_1, {}};
  players_[1] = {"pl2", &m_is_dead_player_2, &m_text_restart_life_2, {}};
  const bool two = Dravo::Constants::is_two_player;
  engine::Object& o = object();
  set_active(o, "Canvas", !two);
  set_active(o, "MobileSingleStickControl", !two);
  set_active(o, "CanvasTwo", two);
  set_active(o, "MobileSingleStickControlTwo", two);

  // The lookups below share this prefix, so both canvases need the same names for these children.
  const std::string canvas = two ? "CanvasTwo" : "Canvas";
  m_fade_image = weak_of(find_on_child<FadeImage>(o, canvas + "/ImageFade"));
  m_button_pause = weak_of(find_on_child<engine::Button>(o, canvas + "/PauseButton"));
  m_panel_pause = weak_of(find_on_child<PanelPause>(o, canvas + "/PanelPause"));
  m_panel_game_over = weak_of(find_on_child<PanelGameOver>(o, canvas + "/PanelGameOver"));
  m_manager_money = weak_of(find_on_child<ManagerMoney>(o, canvas + "/Money"));
  m_text_brifing_manager = weak_of(find_on_child<TextBrifingManager>(o, canvas + "/PanelText"));
  // Looked up in "CanvasTwo" in both modes, as respawn_countdown() is started with two players
  // only.
  m_text_restart_life_1 = weak_of(find_on_child<engine::Text>(o, "CanvasTwo/TextRestarLife_1"));
  m_text_restart_life_2 = weak_of(find_on_child<engine::Text>(o, "CanvasTwo/TextRestarLife_2"));
  show_text(m_text_restart_life_1, false);
  show_text(m_text_restart_life_2, false);
  if (!m_panel_pause) engine::log_once("level-manager-pause", "LevelManager: no " + canvas + "/PanelPause");
  if (!m_panel_game_over) engine::log_once("level-manager-over", "LevelManager: no " + canvas + "/PanelGameOver");

  if (auto* b = m_button_pause.get()) b->on_click.add([this] { OpenPause(); });
  if (auto* p = m_panel_pause.get()) {
    p->OnClickBack.add([this] { LoadGameOver(); });
    p->OnClickReplay.add([this] { Replay(); });
  }
  if (auto* p = m_panel_game_over.get()) {
    p->OnClickExit.add([this] { LoadGameOver(); });
    p->OnClickMoney.add([this] { BuyLifeForMoney(); });
    p->OnClickMove.add([this] { FreeLife(); });
  }

  Dravo::Constants::set_last_scene(object().scene().name());
  if (engine::Object* c = object().scene().find_with_tag("Cam_1")) m_camera_control_1 = c->handle();
  if (engine::Object* c = object().scene().find_with_tag("Cam_2")) m_camera_control_2 = c->handle();

  // A new listener must be added here and removed in on_destroy(), as the messenger is given a
  // bare this pointer.
  auto& m = runtime().messenger();
  m.add_listener(GameEvents::DestroyPlayer, this, &LevelManager::DestroyPlayer);
  m.add_listener(GameEvents::DestroyPlayerTwo, this, &LevelManager::DestroyPlayerTwo);
  m.add_listener(GameEvents::pl1_rest_life, this, &LevelManager::RestartLife);
  m.add_listener(GameEvents::pl2_rest_life, this, &LevelManager::RestartLifeTwo);
  m.add_listener(GameEvents::NextLevel, this, &LevelManager::NextLevel);
}

void LevelManager::on_destroy() {
  // A level left while a panel held the game must not hand a stopped clock to the next scene.
  runtime().time().set_time_scale(1);
  auto& m = runtime().messenger();
  m.remove_listener(GameEvents::DestroyPlayer, this, &LevelManager::DestroyPlayer);
  m.remove_listener(GameEvents::DestroyPlayerTwo, this, &LevelManager::DestroyPlayerTwo);
  m.remove_listener(GameEvents::pl1_rest_life, this, &LevelManager::RestartLife);
  m.remove_listener(GameEvents::pl2_rest_life, this, &LevelManager::RestartLifeTwo);
  m.remove_listener(GameEvents::NextLevel, this, &LevelManager::NextLevel);
}

void LevelManager::on_start() {
  const int level = Dravo::Constants::get_number_last_loaded_scene();
  if (auto* p = m_panel_pause.get()) p->SetLevelText(level);
  // Must come before show_briefing(), which takes its text from this target.
  if (engine::Object* l = object().scene().find("Level")) m_main_target_level = weak_of(l->get_component<MainTargetLevel>());
  show_briefing();
  std::vector<engine::Object*> tanks;
  object().scene().find_with_tag("Player", tanks, true);
  // The list is filled once, so a tank created later is not in it and gets no coin text after a
  // respawn.
  for (engine::Object* t : tanks)
    if (auto* s = t->get_component<PlayerStatsScript>()) m_players.push_back(weak_of(s));
  AnalyticsReporter::Log(runtime(), object().scene().name());
}

// Runs at the start and again after each continue. Without a target the panel still opens, with an
// empty text and the level number.
void LevelManager::show_briefing() {
  TextBrifingManager* briefing = m_text_brifing_manager.get();
  if (!briefing) return;
  MainTargetLevel* target = m_main_target_level.get();
  briefing->ShowPanel(target ? target->TextBrifing() : std::string(), Dravo::Constants::get_number_last_loaded_scene(),
                      nullptr);
}

bool LevelManager::pause_key_pressed() const {
  const engine::VirtualInput& in = runtime().input();
  for (std::string_view name : {InputNames::Cancel, InputNames::Back, InputNames::Pause, InputNames::pause_play})
    if (in.get_button_down(name)) return true;
  return false;
}

void LevelManager::update() {
  // The timer simply runs on below zero; only its sign is tested.
  m_stop_escape -= time().delta_time();
  if (!pause_key_pressed()) return;
  // The same key that paused resumes.
  if (PanelPause* p = m_panel_pause.get(); p && p->is_open()) {
    // Resuming comes before the timer test, so the key can close the panel at any moment.
    p->HidePanel();
    return;
  }
  // OpenPause() sets the timer to m_time_escape: at 1.2, a key cannot open the pause again until
  // the frame times add up to 1.2 s. The pause button calls OpenPause() directly and is not held
  // back.
  if (m_stop_escape > 0) return;
  OpenPause();
}

void LevelManager::OpenPause() {
  PanelPause* p = m_panel_pause.get();
  if (!p || p->isActivePanel() || leaving_) return;
  // Not over the briefing, which holds the game already, nor over the game-over panel.
  if (auto* b = m_text_brifing_manager.get(); b && b->isActivePanel()) return;
  if (auto* g = m_panel_game_over.get(); g && g->isActivePanel()) return;
  m_stop_escape = m_time_escape;
  p->ShowPanel();
}

// ---- deaths and respawns

void LevelManager::DestroyPlayer() { player_died(0); }
void LevelManager::DestroyPlayerTwo() { player_died(1); }

// With one player a death goes straight to game over and the dead flags stay untouched. With two,
// the first death starts a countdown. If player 2 dies while player 1 is still counting down,
// player 1's flag is already set, so the game ends and both countdowns stop.
void LevelManager::player_died(int i) {
  if (!Dravo::Constants::is_two_player) {
    game_over_ = start_routine(game_over());
    return;
  }
  *players_[i].dead = true;
  if (!*players_[1 - i].dead) {
    // A repeated death event would otherwise leave two countdowns running for one player, each
    // ending in a respawn and a charge.
    stop_routine(players_[i].countdown);
    players_[i].countdown = start_routine(respawn_countdown(i));
    return;
  }
  game_over_ = start_routine(game_over());
  for (Player& p : players_) {
    show_text(*p.text, false);
    stop_routine(p.countdown);
  }
}

// Shows 20 at once, 19 after one second and 0 after twenty, then broadcasts the respawn without a
// further wait.
engine::Routine LevelManager::respawn_countdown(int i) {
  Player& p = players_[i];
  show_text(*p.text, true, std::to_string(kRespawnSeconds));
  int counter = kRespawnSeconds - 1;
  co_await engine::wait_seconds(1);
  while (true) {
    show_text(*p.text, true, std::to_string(counter));
    if (counter <= 0) break;
    --counter;
    co_await engine::wait_seconds(1);
  }
  auto& m = runtime().messenger();
  // This object listens to the event too: restart() hides the text and clears the dead flag.
  m.broadcast(i == 0 ? GameEvents::pl1_rest_life : GameEvents::pl2_rest_life);
  // A respawn costs one coin, or nothing on an empty purse.
  const int c = balance() > 0 ? 1 : balance();
  // With 5 coins c is 1 and the string sent below is "-1"; with none it is 0 and "-0".
  charge(c);
  for (auto& w : m_players)
    if (PlayerStatsScript* s = w.get(); s && s->Name() == p.name)
      m.broadcast(GameEvents::TxN, s->object().position(), "-" + std::to_string(c));
}

void LevelManager::RestartLife() { restart(0); }
void LevelManager::RestartLifeTwo() { restart(1); }

// Stops the countdown as well, so a respawn that came by another way is not followed by a second
// one with its charge.
void LevelManager::restart(int i) {
  show_text(*players_[i].text, false);
  stop_routine(players_[i].countdown);
  *players_[i].dead = false;
}

// Balance and price are read after the wait, so the panel gets them as they stand when it opens.
engine::Routine LevelManager::game_over() {
  co_await engine::wait_seconds(0.1);
  report_result(RunResult::kLost);
  if (auto* p = m_panel_game_over.get()) p->ShowPanel(balance(), m_money_for_life);
}

// ---- continues

int LevelManager::balance() const { return level_purse(m_manager_money.get()); }

void LevelManager::charge(int amount) { charge_level_purse(runtime(), m_manager_money.get(), amount); }

void LevelManager::BuyLifeForMoney() {
  // Tested at the click, since the panel was given the balance of the moment it opened.
  if (balance() < m_money_for_life) return;
  charge(m_money_for_life);
  auto& m = runtime().messenger();
  m.broadcast(GameEvents::pl1_rest_life);
  m.broadcast(GameEvents::pl2_rest_life);
  // Doubled after the charge, so this continue costs the old price: 1000, then 2000, then 4000.
  m_money_for_life = Dravo::saturating_mul(m_money_for_life, 2);
  report_continue();
  show_briefing();
}

// Takes the same steps as a bought continue, but leaves the purse and the price of the next one
// alone.
void LevelManager::FreeLife() {
  auto& m = runtime().messenger();
  m.broadcast(GameEvents::pl1_rest_life);
  m.broadcast(GameEvents::pl2_rest_life);
  report_continue();
  show_briefing();
}

// ---- leaving the level

void LevelManager::NextLevel() {
  if (completed_) return;  // a second "NextLevel" (two bosses) finishes nothing more
  completed_ = true;
  report_result(RunResult::kWon);
  // Recorded before the message and the fade, so the progress does not depend on the player
  // sitting through them.
  record_level_won(object().scene().name(), Dravo::Constants::get_number_last_loaded_scene());
  // With a panel the exit waits for its callback; without one it starts right away, so the level
  // still ends.
  if (TextBrifingManager* b = m_text_brifing_manager.get())
    b->Show(engine::TextTable::of(runtime()).get("mission.complete"),
            [this] { start_routine(level_exit()); });
  else
    start_routine(level_exit());
}

engine::Routine LevelManager::level_exit() {
  co_await engine::wait_seconds(0.1);
  leave_to(std::string(scene_names::kNextLevel));
}

void LevelManager::LoadGameOver() { leave_to(std::string(scene_names::kGameOver)); }
void LevelManager::Replay() { leave_to(object().scene().name()); }

// Once set, leaving_ stays set; it also keeps OpenPause() from opening the panel during the fade.
void LevelManager::leave_to(std::string scene) {
  if (leaving_) return;
  leaving_ = true;
  fade_to_black_then_load(m_fade_image.get(), runtime(), std::move(scene));
}
