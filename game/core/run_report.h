#pragma once
// What a run reports about the game at its end (the headless run summary reads it).
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Runtime;
}

struct PlayerReport {
  std::string name;
  float x = 0, y = 0;
  float health = 0, armor = 0;
};

// Player tanks tell the report where they are; the player stats component installs this.
using PlayerReporter = std::function<void(engine::Runtime&, std::vector<PlayerReport>&)>;
void set_player_reporter(PlayerReporter reporter);
void report_players(engine::Runtime& runtime, std::vector<PlayerReport>& out);

// Live children of the "Level" object's container ("Enemy", "Building"); -1 when there is none.
int level_container_count(engine::Runtime& runtime, const char* container);

// How the run has gone so far: the first result (won or lost) is kept whatever follows, the
// continues used, and the lowest health each player had.
enum class RunResult { kPlaying, kWon, kLost };

struct RunOutcome {
  RunResult result = RunResult::kPlaying;
  int continues = 0;
  std::vector<std::pair<std::string, float>> min_health;  // by player name
};

const RunOutcome& run_outcome();
void reset_run_outcome();
// Only the first won or lost counts.
void report_result(RunResult result);
void report_continue();
void report_health(const std::string& player, float health);
// The lowest health reported for the player; `current` when none was.
float min_health_of(const std::string& player, float current);
const char* run_result_name(RunResult result);
