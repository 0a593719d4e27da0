/*
 * Reacts to the first object tagged "Player" that enters, starts the launcher and broadcasts
 * ToMenu after a wait.
 */
#include "game/shop/preview/preview_over.h"

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/events/messenger.h"
#include "engine/physics/collider.h"
#include "game/core/game_events.h"
#include "game/shop/preview/preview_rocket_attak.h"

void PreviewOver::on_trigger_enter(engine::Collider& other) {
  if (m_is_activate || !other.object().compare_tag("Player")) return;
  m_is_activate = true;
  // The zone itself is the target, so the rockets fall around it wherever the player goes.
  if (PreviewRocketAttak* launcher = m_rocket_attack.target.get()) launcher->StartRocketGun(&object());
  start_routine(back_to_menu());
}

engine::Routine PreviewOver::back_to_menu() {
  co_await engine::wait_seconds(15);
  runtime().messenger().broadcast(GameEvents::ToMenu);
}
