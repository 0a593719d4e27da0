/*
 * Finds the map file for a level name and builds the scene from it. The builder handed out carries
 * the file's path and does the work when it is called: frame first, then the map, then the
 * components that depend on both. Problems go to the log.
 */
#include "game/level/level_scene.h"

#include "engine/assets/assets.h"
#include "engine/level/map_binding.h"
#include "engine/assets/scene_file.h"
#include "engine/assets/tiled/load_map.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "game/level/tiled_map_states.h"
#include "game/missions/main_target_level.h"

namespace {

void log_all(const engine::tiled::Diagnostics& diagnostics) {
  for (const engine::tiled::Diagnostic& d : diagnostics) engine::log(d.text());
}

}  // namespace

std::optional<std::string> level_map_file(engine::Runtime& runtime, std::string_view name) {
  // An empty name would otherwise turn into a search for "levels/" with nothing behind it.
  if (name.empty()) return std::nullopt;
  return runtime.assets().find_file("levels/" + std::string(name), {".tmj"});
}

engine::SceneBuilder level_scene_builder(engine::Runtime& runtime, std::string_view name) {
  std::optional<std::string> file = level_map_file(runtime, name);
  if (!file) return {};
  // The path is captured by value, since the builder is called after this function has returned.
  return [map_file = *file](engine::Runtime& rt, engine::Scene& scene) { return build_level_scene(rt, scene, map_file); };
}

bool build_level_scene(engine::Runtime& runtime, engine::Scene& scene, const std::string& map_file) {
  if (engine::SceneBuilder frame = engine::scene_file_builder(runtime, kLevelFrameScene)) frame(runtime, scene);
  else engine::log(std::string("scenes/") + kLevelFrameScene + ".json is missing; the level gets a bare \"Level\" object");

  engine::tiled::LoadResult loaded = engine::tiled::load_map(map_file);
  log_all(loaded.diagnostics);
  if (!loaded.map) {
    engine::log(map_file + ": the level cannot be built");
    // The frame's objects, if it was found, are already in the scene at this point and stay there.
    return false;
  }
  engine::MapBindResult bound = engine::bind_map(*loaded.map, scene);
  log_all(bound.diagnostics);
  bound.map_root->add_component<TiledMapStates>();
  // The mission comes last: it reads the map's properties and counts what the map placed.
  if (engine::Object* level = scene.find("Level"); level && !level->get_component<MainTargetLevel>())
    level->add_component<MainTargetLevel>();
  // Diagnostics from binding are logged but do not turn the result to false.
  return true;
}
