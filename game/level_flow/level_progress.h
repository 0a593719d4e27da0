#pragma once
// The progress a won level earns.
#include <string>

// "PROGRESSLEVEL" after level n was won (stored n gives n + 1; absent and level 1 gives 2),
// saved at once; test levels and replays of earlier levels change nothing.
void record_level_won(const std::string& scene, int level);
