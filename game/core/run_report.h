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
