#pragma once
// Level scenes: "level_N", or any name with a map file levels/<name>.tmj among the asset
// folders, is the shared level frame (scenes/level_frame.json) plus what the map holds, with
// TiledMapStates on the map's object.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/runtime.h"

inline constexpr const char* kLevelFrameScene = "level_frame";

// The map file of a level scene, if it has one.
std::optional<std::string> level_map_file(engine::Runtime& runtime, std::string_view name);

// Empty when the name has no map file.
engine::SceneBuilder level_scene_builder(engine::Runtime& runtime, std::string_view name);

// Adds the frame and the map to a scene; everything wrong is logged. False only when the map
// cannot be read at all.
bool build_level_scene(engine::Runtime& runtime, engine::Scene& scene, const std::string& map_file);
