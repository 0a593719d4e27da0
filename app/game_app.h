#pragma once
// Runs the game from parsed options: the window or headless loop, the store, the start scene,
// input playback and recording, the exit summary.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/command_line.h"

namespace engine {
class Runtime;
}

namespace app {

inline constexpr const char* kLaunchScene = "title";

// Exit codes: 0 fine, 1 a check failed, 2 a bad command line or input file.
int run(const Options& options);
int run(int argc, char** argv);

// The last step of a run: destroys the runtime (every destroy handler runs), then saves the
// store, so what those handlers write is kept. False when the save failed (logged).
bool end_run(std::unique_ptr<engine::Runtime> runtime);
// Scenes beyond the scene files: returns an empty builder for names it does not know.
void install_scene_resolver(engine::Runtime& runtime);

}  // namespace app
