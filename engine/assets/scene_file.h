#pragma once
// Scenes saved as data: assets/scenes/<name>.json holds {"objects": [object, ...]} where each
// object is written like a template (and may itself name a "template").
#include <string_view>

#include "engine/core/runtime.h"

namespace engine {

// The builder for a scene file of that name, or an empty one when there is no such file.
SceneBuilder scene_file_builder(Runtime& runtime, std::string_view name);

}  // namespace engine
