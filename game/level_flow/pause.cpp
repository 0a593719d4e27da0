/*
 * Polls the input each frame and hands a change to set_paused(). That method keeps the flag, the
 * game clock, the darkening and the panel in step. The overlays start hidden, and destroying the
 * component while paused sets the clock going again.
 */
#include "game/level_flow/pause.h"

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/input/virtual_input.h"
#include "engine/render/animator.h"
#include "game/core/input_names.h"
#include "game/damage/part_lookup.h"

void Pause::on_start() {
  if (engine::Object* panel = m_transform_panel_pause.get()) {
    m_panel_pause_animator = weak_of(panel->get_component<engine::Animator>());
    panel->set_active(false);
  }
  if (engine::Object* fade = m_fade_pause_image.get()) fade->set_active(false);
}

// A missing panel does not prevent the pause: flag, clock and darkening are set before the panel
// is looked up.
void Pause::set_paused(bool paused) {
  m_is_pause = paused;
  runtime().time().set_time_scale(paused ? 0.0f : 1.0f);
  if (engine::Object* fade = m_fade_pause_image.get()) fade->set_active(paused);
  engine::Object* panel = m_transform_panel_pause.get();
  if (!panel) return;
  if (paused) {
    panel->set_active(true);
    if (auto* a = m_panel_pause_animator.get()) a->play("deployment_pause_menu");
  } else {
    panel->set_active(false);
  }
}

void Pause::update() {
  const engine::VirtualInput& in = runtime().input();
  // If both inputs are released in the same frame, the toggle wins.
  if (in.get_button_up(InputNames::Pause)) set_paused(!m_is_pause);
  else if (in.get_button_up(InputNames::pause_play)) set_paused(false);
}

void Pause::on_destroy() {
  // Leaving the scene paused must not leave the next one with a stopped clock.
  if (m_is_pause) runtime().time().set_time_scale(1);
}
