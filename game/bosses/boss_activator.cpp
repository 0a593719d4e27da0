/*
 * Keeps the gate inactive until the first non-trigger collider enters, then activates it and
 * broadcasts BossActivate. The tanks recorded in m_players are moved only in a two-player game.
 * The BossDestroy event, heard while this component is enabled, destroys the object.
 */
#include "game/bosses/boss_activator.h"

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "game/core/constants.h"
#include "game/core/game_events.h"
#include "game/damage/part_lookup.h"
#include "game/tank/player_stats_script.h"

void BossActivator::on_create() {
  record_players();
  if (engine::Object* gate = object().find("Gate")) {
    m_gate = gate->handle();
    gate->set_active(false);
  }
}

void BossActivator::record_players() {
  // Cleared first so that a second call does not list the same tanks twice.
  m_players.clear();
  std::vector<engine::Object*> tagged;
  object().scene().find_with_tag("Player", tagged);
  for (engine::Object* p : tagged)
    if (auto* stats = p->get_component<PlayerStatsScript>()) m_players.push_back(weak_of(stats));
}

void BossActivator::on_enable() {
  runtime().messenger().add_listener(GameEvents::BossDestroy, this, &BossActivator::BossDestroy);
}
void BossActivator::on_disable() {
  runtime().messenger().remove_listener(GameEvents::BossDestroy, this, &BossActivator::BossDestroy);
}

void BossActivator::on_trigger_enter(engine::Collider& other) {
  if (m_is_activate) return;
  if (other.is_trigger()) return;
  // Set before the gate, the broadcast and the moves, so a contact they cause cannot start the
  // fight again.
  m_is_activate = true;
  if (engine::Object* gate = m_gate.get()) gate->set_active(true);
  runtime().messenger().broadcast(GameEvents::BossActivate);
  // The tanks are made after the map's objects: look again if none were there at creation.
  if (m_players.empty()) record_players();
  if (Dravo::Constants::is_two_player && m_players.size() >= 2) {
    engine::Vec3 at = object().position();
    if (auto* p1 = m_players[0].get()) p1->object().set_position(at);
    // Offset so the tanks do not share a point: an entry at (10, 4) puts them at (10, 4) and (11,
    // 5).
    if (auto* p2 = m_players[1].get()) p2->object().set_position(at + engine::Vec3(1, 1, 0));
  }
}

void BossActivator::BossDestroy() { engine::destroy(&object()); }
