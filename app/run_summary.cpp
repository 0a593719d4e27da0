/*
 * Gathers the state of a run into one line of JSON: scene and clock, outcome, players, level
 * counters, and the counts of broadcasts and pool spawns. It reads from the live runtime and from
 * game-wide state, so it must be called before end_run destroys the runtime, as
 * PlaySession::finish does.
 */
#include "app/run_summary.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/events/messenger.h"
#include "engine/pool/object_pool.h"
#include "game/core/constants.h"
#include "game/core/run_report.h"

namespace app {

namespace {
// Keeps three decimals, so 1.23456 becomes 1.235. JSON has no infinity or NaN, so those turn into
// 0.
double rounded(double v) { return std::isfinite(v) ? std::round(v * 1000.0) / 1000.0 : 0.0; }
}  // namespace

std::string run_summary_json(engine::Runtime& runtime) {
  // The ordered type prints keys in the order they are set here.
  nlohmann::ordered_json j;
  j["scene"] = runtime.scene().name();
  j["frames"] = runtime.time().frame_count();
  j["time"] = rounded(runtime.time().time());
  const RunOutcome& outcome = run_outcome();
  j["result"] = run_result_name(outcome.result);
  j["continues"] = outcome.continues;
  std::vector<PlayerReport> players;
  report_players(runtime, players);
  j["players"] = nlohmann::ordered_json::array();
  for (auto& p : players)
    j["players"].push_back({{"name", p.name}, {"x", rounded(p.x)}, {"y", rounded(p.y)},
                            {"health", rounded(p.health)}, {"armor", rounded(p.armor)},
                            {"min_health", rounded(min_health_of(p.name, p.health))}});
  j["score"] = Dravo::Constants::ScoreLevel();
  j["money"] = Dravo::Constants::GoldLevel();
  j["kills"] = Dravo::Constants::KillEnemyLevel();
  int enemies = level_container_count(runtime, "Enemy");
  int buildings = level_container_count(runtime, "Building");
  // A negative count is reported as 0.
  j["enemies"] = enemies < 0 ? 0 : enemies;
  j["buildings"] = buildings < 0 ? 0 : buildings;
  // Created up front so that a run without broadcasts still prints an empty object.
  j["events"] = nlohmann::ordered_json::object();
  for (auto& [name, count] : runtime.messenger().broadcast_counts()) j["events"][name] = count;
  j["spawned"] = nlohmann::ordered_json::object();
  for (auto& [path, count] : runtime.pool().spawn_counts()) j["spawned"][path] = count;
  return j.dump();
}

}  // namespace app
