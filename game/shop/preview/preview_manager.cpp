/*
 * Answers two messages, DestroyPlayer and ToMenu, with one fade to the menu scene. A timer started
 * with the scene sends ToMenu itself, so each way out passes through to_menu and its leaving_
 * flag.
 */
#include "game/shop/preview/preview_manager.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/events/messenger.h"
#include "game/core/game_events.h"
#include "game/core/save_keys.h"
#include "game/core/save_load_manager.h"
#include "game/level_flow/scene_names.h"
#include "game/panels/fade_image.h"

void PreviewManager::on_create() {
  // Written and saved on creation, so the mark stands however early the player leaves.
  SaveLoadManager::SetInt(save_keys::kPreview, 1);
  SaveLoadManager::save_all();
  engine::Object* fade = runtime().scene().find("Canvas/ImageFade");
  m_fade_image = fade ? fade->get_component<FadeImage>() : nullptr;
  if (!m_fade_image) engine::log_once("preview-fade", "PreviewManager: no FadeImage at 'Canvas/ImageFade'");
}

void PreviewManager::on_enable() {
  runtime().messenger().add_listener(GameEvents::DestroyPlayer, this, &PreviewManager::to_menu);
  runtime().messenger().add_listener(GameEvents::ToMenu, this, &PreviewManager::to_menu);
}

// Mirrors on_enable pair by pair, so the messenger does not go on calling a disabled component.
void PreviewManager::on_disable() {
  runtime().messenger().remove_listener(GameEvents::DestroyPlayer, this, &PreviewManager::to_menu);
  runtime().messenger().remove_listener(GameEvents::ToMenu, this, &PreviewManager::to_menu);
}

void PreviewManager::on_start() {
  fade_in_from_black(m_fade_image);
  start_routine(time_out());
}

engine::Routine PreviewManager::time_out() {
  co_await engine::wait_seconds(600);
  // Broadcasting instead of calling to_menu lets other listeners of ToMenu hear the timeout too.
  runtime().messenger().broadcast(GameEvents::ToMenu);
}

void PreviewManager::to_menu() {
  // The tank's death and the zone's timer may both ask: leave once.
  if (leaving_) return;
  leaving_ = true;
  fade_to_black_then_load(m_fade_image, runtime(), std::string(scene_names::kMenu));
}
