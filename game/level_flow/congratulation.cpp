/*
 * Sets the screen up at start, then waits for the button or the back key. Both end in back(),
 * which fades out and loads the menu.
 */
#include "game/level_flow/congratulation.h"

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "game/core/back_key.h"
#include "game/damage/part_lookup.h"
#include "game/level_flow/scene_names.h"
#include "game/panels/abstract_panel.h"
#include "game/panels/fade_image.h"
#include "game/sound/sound_manager.h"

void Congratulation::on_start() {
  m_fade_image = weak_of(find_on_child<FadeImage>(object(), "ImageFade"));
  m_button_back = weak_of(bind_child_button(object(), "ButtonBack", [this] { back(); }, type_name()));
  fade_in_from_black(m_fade_image.get());
  SoundManager::instance(runtime()).PlayMusic("Monolith", true);
}

void Congratulation::update() {
  if (back_pressed(runtime().input())) back();
}

void Congratulation::back() {
  // The button and the key can both fire, even during the fade; the first call alone starts the
  // load.
  if (leaving_) return;
  leaving_ = true;
  fade_to_black_then_load(m_fade_image.get(), runtime(), std::string(scene_names::kMenu));
}
