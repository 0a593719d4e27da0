/*
 * Switches between the panels of the menu scene. on_create finds them by path, on_enable
 * subscribes to their callbacks and stores how to undo that for on_disable, and on_start fades in,
 * opens the main panel and settles the consent question. The panel callbacks and the back key lead
 * to the Show methods, and a chosen level leaves through LoadLevel. All of this shares
 * m_stop_escape, a countdown that blocks the back key after an action.
 */
#include "game/menus/menu.h"

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "game/core/back_key.h"
#include "game/core/constants.h"
#include "game/core/save_keys.h"
#include "game/core/save_load_manager.h"
#include "game/level_flow/next_load_scene.h"
#include "game/level_flow/scene_names.h"
#include "game/menus/consent_default.h"
#include "game/menus/panel_code.h"
#include "game/menus/panel_exit.h"
#include "game/menus/panel_keys.h"
#include "game/menus/panel_go_dravo_games.h"
#include "game/menus/panel_main_menu.h"
#include "game/menus/panel_select_level.h"
#include "game/menus/panel_select_player_mode.h"
#include "game/menus/panel_settings.h"
#include "game/menus/rate_us.h"
#include "game/panels/fade_image.h"
#include "game/core/save_catalogue.h"
#include "game/services/panel_gdpr.h"
#include "game/sound/sound_manager.h"

namespace {

// Gives null both when the object is absent and when it lacks the component, and logs that once
// per path. Callers therefore test each pointer before use.
template <class T>
T* find_in_scene(engine::Runtime& rt, std::string_view path) {
  engine::Object* o = rt.scene().find(path);
  T* c = o ? o->get_component<T>() : nullptr;
  if (!c) engine::log_once("menu-missing-" + std::string(path), "menu: no " + std::string(T::kTypeName) + " at '" + std::string(path) + "'");
  return c;
}

// Adds f to a callback list and remembers how to take it off again.
template <class List, class F>
void connect(std::vector<std::function<void()>>& undo, List* owner_list, F f) {
  if (!owner_list) return;
  // The undo step keeps a bare pointer to the list, so the panel that owns the list must still
  // exist when on_disable runs.
  engine::CallbackId id = owner_list->add(std::move(f));
  undo.push_back([owner_list, id] { owner_list->remove(id); });
}

}  // namespace

void menu::on_create() {
  engine::Runtime& rt = runtime();
  m_fade_image = find_in_scene<FadeImage>(rt, "Canvas/ImageFade");
  m_button_exit = find_in_scene<engine::Button>(rt, "Canvas/ButtonExit");
  m_panel_main_menu = find_in_scene<PanelMainMenu>(rt, "Canvas/PanelMainMenu");
  m_panel_settings = find_in_scene<PanelSettings>(rt, "Canvas/PanelSettings");
  m_panel_select_level = find_in_scene<PanelSelectLevel>(rt, "Canvas/PanelSelectLevel");
  m_panel_code = find_in_scene<PanelCode>(rt, "Canvas/PanelCode");
  m_panel_keys = find_in_scene<PanelKeys>(rt, "Canvas/PanelKeys");
  m_panel_exit = find_in_scene<PanelExit>(rt, "Canvas/PanelExit");
  m_panel_go_dravo = find_in_scene<PanelGoDravoGames>(rt, "Canvas/PanelGoVARERIVARAZE");
  m_panel_select_player_mode = find_in_scene<PanelSelectPlayerMode>(rt, "Canvas/PanelSelectPlayerMode");
  m_panel_gdpr = find_in_scene<PanelGDPR>(rt, "Canvas/PanelGDPR");
  m_rate_us = find_in_scene<RateUs>(rt, "Canvas/RateUs");
  // The consent question can be asked again from the main menu's privacy button.
  if (engine::Object* privacy = rt.scene().find("Canvas/PanelMainMenu/Panel/ButtonPrivacy"))
    clicks_.add(privacy->get_component<engine::Button>(), [this] {
      if (m_panel_gdpr) m_panel_gdpr->ShowPanel();
    });
  clicks_.add(m_button_exit, [this] {
    // Starts the pause so that a back press right after this click is not taken by handle_back as
    // the answer to the exit panel, which would quit.
    m_stop_escape = m_time_escape;
    if (m_panel_exit) m_panel_exit->ShowPanel();
  });
}

void menu::on_enable() {
  // Connections last from one enable to the next disable, so enabling again does not make a click
  // run its handler twice.
  auto& u = disconnect_;
  if (m_panel_main_menu) {
    connect(u, &m_panel_main_menu->OnClickSettings, [this] { ShowSettings(); });
    connect(u, &m_panel_main_menu->OnClickSelectLevel, [this] { ShowModePlayer(); });
    connect(u, &m_panel_main_menu->OnClickShowDravoPanel, [this] { show_panel_go_to_dravo(); });
  }
  if (m_panel_settings) {
    connect(u, &m_panel_settings->OnClickBack, [this] { ShowMenu(); });
    connect(u, &m_panel_settings->OnClickCode, [this] { ShowPanelCode(); });
    connect(u, &m_panel_settings->OnClickKeys, [this] { ShowPanelKeys(); });
    connect(u, &m_panel_settings->OnPressButtonGDPR, [this] { show_panel_gdpr(); });
  }
  if (m_panel_select_level) {
    connect(u, &m_panel_select_level->OnClickBack, [this] { ShowModePlayer(); });
    connect(u, &m_panel_select_level->OnLoadLevel, [this](std::string level) { LoadLevel(level); });
  }
  if (m_panel_select_player_mode) {
    connect(u, &m_panel_select_player_mode->OnClickBack, [this] { ShowMenu(); });
    connect(u, &m_panel_select_player_mode->OnSelectPlayerMode, [this](std::string mode) { SelectPlayerMode(mode); });
  }
  if (m_panel_exit) connect(u, &m_panel_exit->OnClickExit, [this] { ExitGame(); });
}

void menu::on_disable() {
  for (auto& undo : disconnect_) undo();
  // Emptied so that the next disable does not run old undo steps again.
  disconnect_.clear();
}

void menu::on_start() {
  fade_in_from_black(m_fade_image);
  ShowMenu();
  // Runs on every start of the menu, so for these languages it overwrites whatever was stored, and
  // it saves at once.
  if (menus::consent_declined_by_language(runtime().device().language())) {
    SaveLoadManager::SetInt(save_keys::kResultGdpr, 1);
    SaveLoadManager::SetInt(save_keys::kResultGdprSdk, 1);
    SaveLoadManager::save_all();
  }
  if (!SaveCatalogue::gdpr_answered() && m_panel_gdpr) m_panel_gdpr->ShowPanel();
  SoundManager::instance(runtime()).PlayMusic("menu", true);
}

void menu::update() {
  // The corner exit button belongs to the main menu; on other screens back leads there first.
  if (m_button_exit && m_panel_main_menu) {
    bool on_main = m_panel_main_menu->isActivePanel();
    // Touches the button only when its state has to change, not on every frame.
    if (m_button_exit->object().active_self() != on_main) m_button_exit->object().set_active(on_main);
  }
  // Unscaled time lets the pause run out even when game time is stopped. The value simply goes on
  // below zero, and only a positive one blocks the key.
  m_stop_escape -= time().unscaled_delta_time();
  if (m_stop_escape > 0 || !back_pressed(runtime().input())) return;
  handle_back();
}

// Closes or leaves one screen per press. The order matters because panels can be open together:
// the exit and consent panels are tested before the screens they may cover, and the main menu
// comes last. Back on the exit panel confirms it, so from the main menu one press opens that panel
// and a second, after the pause, quits.
void menu::handle_back() {
  auto shown = [](auto* panel) { return panel && panel->isActivePanel(); };
  if (shown(m_panel_exit)) {
    ExitGame();
  } else if (shown(m_panel_gdpr)) {
    m_panel_gdpr->HidePanel();
  } else if (shown(m_rate_us)) {
    m_rate_us->HidePanel();
  } else if (shown(m_panel_keys)) {
    // When CancelCapture returns true the press is used up and the panel stays open; otherwise the
    // panel closes.
    if (!m_panel_keys->CancelCapture()) m_panel_keys->HidePanel();
  } else if (shown(m_panel_code)) {
    m_panel_code->HidePanel();
  } else if (shown(m_panel_settings)) {
    m_panel_settings->HidePanel();
    ShowMenu();
  } else if (shown(m_panel_select_level)) {
    // The level selection's own back leads to the player-mode choice; the key goes there too,
    // not to the main menu as well, so one screen shows at a time.
    m_panel_select_level->HidePanel();
  } else if (shown(m_panel_select_player_mode)) {
    m_panel_select_player_mode->HidePanel();
    ShowMenu();
  } else if (shown(m_panel_main_menu)) {
    if (m_panel_exit) m_panel_exit->ShowPanel();
  } else {
    // With no panel showing, the press does nothing and starts no pause.
    return;
  }
  // Each handled press starts the pause, so that one press cannot step through several screens.
  m_stop_escape = m_time_escape;
}

void menu::ShowMenu() {
  if (m_panel_main_menu) m_panel_main_menu->ShowPanel();
}
void menu::ShowSettings() {
  if (m_panel_settings) m_panel_settings->ShowPanel();
}
void menu::ShowModePlayer() {
  if (m_panel_select_player_mode) m_panel_select_player_mode->ShowPanel();
}
void menu::ShowPanelCode() {
  if (m_panel_code) m_panel_code->ShowPanel();
}
void menu::ShowPanelKeys() {
  if (m_panel_keys) m_panel_keys->ShowPanel();
}
void menu::show_panel_go_to_dravo() {
  if (m_panel_go_dravo) m_panel_go_dravo->ShowPanel();
}
void menu::show_panel_gdpr() {}
void menu::ExitGame() { runtime().device().quit(); }

// Any other mode string leaves the flag as it was, but the level selection opens all the same.
void menu::SelectPlayerMode(const std::string& mode) {
  if (mode == "Player_1") Dravo::Constants::is_two_player = false;
  else if (mode == "Player_2") Dravo::Constants::is_two_player = true;
  if (m_panel_select_level) m_panel_select_level->ShowPanel();
}

void menu::LoadLevel(const std::string& level) {
  // Keeps the back key blocked for 30 seconds, to cover the fade and the scene change, during
  // which handle_back could otherwise open a panel or quit.
  m_stop_escape = 30;
  engine::Runtime* rt = &runtime();
  // Captures the runtime pointer and a copy of the name, since the reference passed in may be gone
  // by the time the fade ends.
  auto go = [rt, level] {
    NextLoadScene& next = NextLoadScene::instance(*rt);
    // The shop scene is loaded first; the level is only recorded as the scene to follow, with the
    // menu as the one before.
    next.set_NextScene(level);
    next.set_PrevScene(std::string(scene_names::kMenu));
    rt->load_scene(scene_names::kTankShop);
  };
  fade_to_black_then(m_fade_image, go);
}
