/*
 * Looks up the effect on its own object at creation and turns it off at the start if the stored
 * setting says so.
 */
#include "game/camera/post_processing_manager.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/render/post_processing.h"
#include "game/core/save_catalogue.h"
#include "game/core/save_keys.h"

void PostProcessingManager::on_create() {
  if (auto* effect = object().get_component<engine::PostProcessing>())
    m_post_processing_behavior = effect->weak_self<engine::PostProcessing>();
  else
    engine::log_once("PostProcessingManager:" + object().name(),
                     "PostProcessingManager on '" + object().name() + "': no PostProcessing on the object");
}

void PostProcessingManager::on_start() {
  engine::PostProcessing* effect = m_post_processing_behavior.get();
  // This only switches off; an effect that is already disabled is not enabled here.
  if (effect && !SaveCatalogue::switch_on(save_keys::kPostProc)) effect->set_enabled(false);
}
