#pragma once
// The one line of JSON a headless run prints at exit.
#include <string>

namespace engine {
class Runtime;
}

namespace app {

std::string run_summary_json(engine::Runtime& runtime);

}  // namespace app
