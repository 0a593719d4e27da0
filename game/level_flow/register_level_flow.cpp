/*
 * Enters the component types of the level flow, the panels, the heads-up display, the missions and
 * some visual helpers into the engine's global component registry. One function does it all, with
 * one line per type. Each type is a template argument, which is why the headers of all these
 * classes are included here.
 */
#include "game/level_flow/register_level_flow.h"

#include "engine/assets/component_registry.h"
#include "game/hud/consistant_text_size.h"
#include "game/hud/enemy_hp_bar.h"
#include "game/hud/manager_hp_bar.h"
#include "game/hud/manager_kill_enemy.h"
#include "game/hud/manager_money.h"
#include "game/hud/manager_score.h"
#include "game/hud/manager_text_render.h"
#include "game/level_flow/congratulation.h"
#include "game/level_flow/game_over.h"
#include "game/level_flow/global_settings_function.h"
#include "game/level_flow/level_manager.h"
#include "game/level_flow/logo_script.h"
#include "game/level_flow/main_menu_manager.h"
#include "game/level_flow/next_scene.h"
#include "game/level_flow/pause.h"
#include "game/level_flow/text_brifing_manager.h"
#include "game/missions/main_target_level.h"
#include "game/missions/radar_system.h"
#include "game/missions/target_checkers.h"
#include "game/visual/fps_script.h"
#include "game/visual/hide_object.h"
#include "game/visual/layer_animation.h"
#include "game/visual/text_hide.h"
#include "game/visual/version_display.h"
#include "game/panels/fade_image.h"
#include "game/panels/panel_game_over.h"
#include "game/panels/panel_pause.h"
#include "game/panels/panel_text.h"
#include "game/panels/text_transfer.h"

namespace game {

void register_level_flow_components() {
  // Bound by reference, so the additions land in the global registry itself. A new component in
  // these folders is not picked up by itself: it needs its include above and its own line below.
  auto& registry = engine::ComponentRegistry::global();
  registry.add<FadeImage>();
  registry.add<PanelPause>();
  registry.add<PanelGameOver>();
  registry.add<PanelText>();
  registry.add<TextTransfer>();
  registry.add<ManagerMoney>();
  registry.add<ManagerScore>();
  registry.add<ManagerKillEnemy>();
  registry.add<ManagerHpBar>();
  registry.add<EnemyHpBar>();
  registry.add<ManagerTextRender>();
  registry.add<ConsistantTextSize>();
  // The goal of a level comes in several variants, each a class of its own with its own entry.
  registry.add<MainTargetLevel>();
  registry.add<TargetKillAllEnemy>();
  registry.add<TargetDestroyAllBuilding>();
  registry.add<TargetKillEnemyAndBuilding>();
  registry.add<TragetKillTheBoss>();
  registry.add<RadarSystem>();
  registry.add<TextBrifingManager>();
  registry.add<LevelManager>();
  registry.add<NextScene>();
  registry.add<GameOver>();
  registry.add<Congratulation>();
  registry.add<LogoScript>();
  registry.add<GlobalSettingsFunction>();
  // Pause and the PanelPause added above are two separate components; neither entry stands in for
  // the other.
  registry.add<Pause>();
  registry.add<MainMenuManager>();
  registry.add<TextHide>();
  registry.add<HideObject>();
  registry.add<LayerAnimation>();
  registry.add<VersionDisplay>();
  registry.add<FPS_Script>();
}

}  // namespace game
