/*
 * Tests a map that has been read against the game's own rules and appends what it finds to the
 * caller's diagnostics. The size and the mission are judged from the map itself; the containers
 * are judged from the path of each object. Nothing is built, and one finding does not stop the
 * later tests.
 */
#include "game/level/level_rules.h"

#include <set>
#include <string>

#include "engine/level/level_containers.h"
#include "engine/assets/tiled/place_text.h"
#include "game/missions/mission_property.h"

namespace {

using engine::tiled::detail::in_quotes;

// "Enemy/North" for "Level/Enemy/North", "/Level/Enemy/North" or "Enemy/North".
std::string below_level(std::string path) {
  // The first prefix that fits is cut off and the rest returned, so at most one is removed.
  for (std::string prefix : {"/Level/", "Level/"})
    if (path.rfind(prefix, 0) == 0) return path.substr(prefix.size());
  return path;
}

bool inside_counted_container(const std::string& path) {
  for (const char* counted : {"Enemy/", "Building/"}) {
    std::string prefix = counted;
    // Needs something after the slash: "Enemy/North" matches, while "Enemy", the counted container
    // itself, does not.
    if (path.rfind(prefix, 0) == 0 && path.size() > prefix.size()) return true;
  }
  return false;
}

}  // namespace

void check_level_rules(const engine::tiled::Map& map, engine::tiled::Diagnostics& out) {
  using engine::tiled::Severity;
  if (map.width < kLevelMinWidth || map.height < kLevelMinHeight)
    out.push_back({Severity::Error, map.path, "map",
                   "the map is " + std::to_string(map.width) + " x " + std::to_string(map.height) + " tiles; levels need at least " +
                       std::to_string(kLevelMinWidth) + " x " + std::to_string(kLevelMinHeight) +
                       " so that the camera never shows past the map's edges"});
  std::string mission_error;
  // A mission property that is present but cannot be used is an error; a map without one gets a
  // warning.
  if (!mission_from_properties(map.properties, mission_error))
    out.push_back({map.properties.find(kMissionProperty) ? Severity::Error : Severity::Warning, map.path, "map", mission_error});
  std::set<std::string> warned;
  for (const engine::tiled::ObjectLayer& layer : map.object_layers)
    for (const engine::tiled::Object& object : layer.objects) {
      std::string path = below_level(engine::container_path(layer, object));
      // A slash still in front means that the path is rooted outside Level. The insert comes last,
      // so just the paths that get a warning are remembered, and many objects in "Enemy/North"
      // give a single one.
      if (path.empty() || path[0] == '/' || !inside_counted_container(path) || !warned.insert(path).second) continue;
      std::string top = path.substr(0, path.find('/'));
      out.push_back({Severity::Warning, map.path, "layer " + in_quotes(layer.name),
                     "objects in " + in_quotes("Level/" + path) + " do not count for the mission: only direct children of " +
                         in_quotes("Level/" + top) + " do"});
    }
}
