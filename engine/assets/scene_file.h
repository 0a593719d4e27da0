#pragma once
// Scenes saved as data: assets/scenes/<name>.json holds {"objects": [object, ...]} where each
// object is written like a template (and may itself name a "template").
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/template.h"
#include "engine/core/runtime.h"

namespace engine {

// Reads a scene file's objects; every fault goes to errors (file and place). False when the
// file is not a scene at all.
bool read_scene_file(const std::string& file, Assets& assets, std::vector<ObjectSpec>& objects, LoadErrors& errors);

// The builder for a scene file of that name, or an empty one when there is no such file.
SceneBuilder scene_file_builder(Runtime& runtime, std::string_view name);

}  // namespace engine
