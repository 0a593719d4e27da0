/*
 * Looks for a level map first and asks for a scene file builder only when there is none.
 */
#include "game/level_flow/scene_exists.h"

#include "engine/assets/scene_file.h"
#include "engine/core/runtime.h"
#include "game/level/level_scene.h"

bool scene_exists(engine::Runtime& runtime, std::string_view name) {
  return level_map_file(runtime, name).has_value() || bool(engine::scene_file_builder(runtime, name));
}
