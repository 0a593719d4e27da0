/*
 * Adds up score events while enabled, into a running total and into the shared ScoreLevel. The
 * total is loaded on creation and written back through the save catalogue on destruction.
 */
#include "game/hud/manager_score.h"

#include "engine/core/runtime.h"
#include "engine/events/messenger.h"
#include "game/core/constants.h"
#include "game/core/game_events.h"
#include "game/core/saturating.h"
#include "game/core/save_catalogue.h"
#include "game/core/save_keys.h"
#include "game/core/save_load_manager.h"

void ManagerScore::on_create() {
  load();
  Dravo::Constants::set_ScoreLevel(0);
}

void ManagerScore::load() {
  if (SaveLoadManager::HasKey(save_keys::kScore)) m_score = SaveCatalogue::score();
}

void ManagerScore::save() { SaveCatalogue::set_score(m_score); }

void ManagerScore::on_enable() { runtime().messenger().add_listener(GameEvents::pl1_sc, this, &ManagerScore::AddScore); }
void ManagerScore::on_disable() { runtime().messenger().remove_listener(GameEvents::pl1_sc, this, &ManagerScore::AddScore); }

void ManagerScore::AddScore(int s) {
  // The explicit int64_t widens the int gain, so the sum is made in 64 bits and stops at that
  // type's limit.
  m_score = Dravo::saturating_add<int64_t>(m_score, s);
  Dravo::Constants::set_ScoreLevel(Dravo::saturating_add<int64_t>(Dravo::Constants::ScoreLevel(), s));
}
