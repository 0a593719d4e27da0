#pragma once
// Whether a scene can be loaded: a level map or a scene file of that name.
#include <string_view>

namespace engine {
class Runtime;
}

bool scene_exists(engine::Runtime& runtime, std::string_view name);
