#pragma once
// treadfire --check-levels [FILE...]: reads level maps and builds each into a scratch scene
// without running it, then prints every problem (the map reader's, the build's, the level
// rules') one per line, and "FILE: ok" for a good file.
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/assets/tiled/diagnostic.h"

// Every .tmj in the asset folders' levels/, sorted; a map in an earlier folder hides one of the
// same name in a later folder.
std::vector<std::string> shipped_level_files();

engine::tiled::Diagnostics check_level_file(const std::string& path);

// The exit code: 1 when any file has an error (warnings do not count), else 0. With no files,
// the shipped maps.
int check_levels(const std::vector<std::string>& files, std::ostream& out);
