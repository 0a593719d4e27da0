/*
 * Broadcasts its own object for the camera at start, then overwrites the damage of the gun found
 * under the turret. Without a gun it logs the fact and changes nothing.
 */
#include "game/shop/preview/preview_player.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/events/messenger.h"
#include "game/core/game_events.h"
#include "game/weapons/abstract_gun_script.h"

void PreviewPlayer::on_start() {
  runtime().messenger().broadcast(GameEvents::SetTrsfToCam, &object());
  engine::Object* gun = object().find("turret/gun");
  AbstractGunScript* script = gun ? gun->get_component<AbstractGunScript>() : nullptr;
  if (!script) {
    engine::log("PreviewPlayer: no gun at 'turret/gun'");
    return;
  }
  script->m_damage = kGunDamage;
}
