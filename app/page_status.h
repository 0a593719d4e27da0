#pragma once
// What a web page shows of the running game, read-only (its tests drive the page by it): the
// run's summary line, the buttons a finger can press now, with their labels and centres, and
// the music track playing.
#include <string>

namespace engine {
class Runtime;
}

namespace app {

// {"summary": <run_summary_json>, "buttons": [{"text", "x", "y"}], "music": track or ""}: x and
// y are fractions of the screen from its top-left corner, so a test can tap them at any canvas
// size.
std::string page_status_json(engine::Runtime& runtime);

}  // namespace app
