/*
 * Registers a click handler on the Button of the same object while the component is enabled, and
 * keeps its id so that disabling removes exactly that handler.
 */
#include "game/menus/scene_button.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"

void SceneButton::on_enable() {
  auto* button = object().get_component<engine::Button>();
  if (!button) {
    engine::log_once("scene-button-none", "SceneButton: '" + object().name() + "' has no Button");
    return;
  }
  click_ = button->on_click.add([this] { runtime().load_scene(m_scene); });
  listening_ = true;
}

void SceneButton::on_disable() {
  // Still false when on_enable found no Button, in which case click_ names no handler to remove.
  if (!listening_) return;
  if (auto* button = object().get_component<engine::Button>()) button->on_click.remove(click_);
  listening_ = false;
}
