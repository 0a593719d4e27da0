/*
 * Keeps run state in two function-local statics: a replaceable callback that lists the players,
 * and the outcome so far. Callers push results, continues and health into the outcome; others read
 * it by const reference. It lasts until reset_run_outcome, so a second run in the same process
 * needs that call first.
 */
#include "game/core/run_report.h"

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"

#include <cstdint>

namespace {
PlayerReporter& reporter() {
  static PlayerReporter r;
  return r;
}
}  // namespace

void set_player_reporter(PlayerReporter r) { reporter() = std::move(r); }

void report_players(engine::Runtime& runtime, std::vector<PlayerReport>& out) {
  // Without an installed reporter, out stays as it was.
  if (reporter()) reporter()(runtime, out);
}

int level_container_count(engine::Runtime& runtime, const char* container) {
  engine::Object* level = runtime.scene().find("Level");
  if (!level) return -1;
  engine::Object* c = level->find(container);
  if (!c) return -1;
  // Inactive children count too: a hidden mini-boss still blocks its mission.
  int n = 0;
  // Children awaiting destruction are still listed, so three children with one pending give 2.
  for (std::size_t i = 0; i < c->child_count(); ++i)
    if (!c->child(i)->destroy_pending()) ++n;
  return n;
}

namespace {
RunOutcome& outcome() {
  static RunOutcome o;
  return o;
}
}  // namespace

const RunOutcome& run_outcome() { return outcome(); }
void reset_run_outcome() { outcome() = RunOutcome{}; }

void report_result(RunResult result) {
  if (outcome().result == RunResult::kPlaying) outcome().result = result;
}

void report_continue() {
  if (outcome().continues < INT32_MAX) ++outcome().continues;
}

void report_health(const std::string& player, float health) {
  for (auto& [name, lowest] : outcome().min_health)
    if (name == player) {
      if (health < lowest) lowest = health;
      return;
    }
  // A player's first report becomes the starting minimum: 80, 50, 70 leaves 50.
  outcome().min_health.emplace_back(player, health);
}

float min_health_of(const std::string& player, float current) {
  for (auto& [name, lowest] : outcome().min_health)
    if (name == player) return lowest;
  return current;
}

const char* run_result_name(RunResult result) {
  switch (result) {
    case RunResult::kWon: return "won";
    case RunResult::kLost: return "lost";
    default: return "playing";
  }
}
