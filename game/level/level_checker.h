#pragma once
// treadfire --check-levels [FILE...]: reads level maps (with no files, every shipped one) and
// builds each into a scratch scene without running it, then prints every problem (the map
// reader's, the build's, the level rules') one per line, and "FILE: ok" for a good file.
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/assets/tiled/diagnostic.h"

// Every .tmj in the asset folders' levels/, sorted; a map in an earlier folder hides one of the
// same name in a later folder.
std::vector<std::string> shipped_level_files();

namespace engine {
class Runtime;
}

engine::tiled::Diagnostics check_level_file(const std::string& path);
// Builds the map into the scratch runtime's scene, then empties the scene again.
engine::tiled::Diagnostics check_level_file(const std::string& path, engine::Runtime& scratch);

// Then checks every template the maps reach (with no files also every shipped scene and the
// templates the code spawns), see content_checker.h, and prints "N templates and M scenes: ok"
// or the count of problems. The exit code: 1 when anything has an error (warnings do not
// count), else 0.
int check_levels(const std::vector<std::string>& files, std::ostream& out);
