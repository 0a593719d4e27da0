/*
 * Checks level maps from end to end and prints the outcome. Each map is read, bound into a scratch
 * scene and held against the level rules, after which the scene is emptied for the next one. The
 * templates loaded on the way stay in the shared runtime, where the content checker goes through
 * them once all maps are done. Any error, in a map or in the content, makes the exit code 1.
 */
#include "game/level/level_checker.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <ostream>

#include "engine/assets/assets.h"
#include "engine/level/map_binding.h"
#include "engine/assets/tiled/load_map.h"
#include "engine/core/runtime.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "game/level/content_checker.h"
#include "game/level/level_rules.h"

namespace fs = std::filesystem;

std::vector<std::string> shipped_level_files() {
  std::map<std::string, std::string> by_name;
  engine::Assets assets;
  for (const std::string& root : assets.roots()) {
    std::error_code ec;
    fs::path folder = fs::path(root) / "levels";
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
      if (it->path().extension() == ".tmj" && it->is_regular_file(ec))
        by_name.emplace(it->path().filename().string(), it->path().string());
  }
  std::vector<std::string> files;
  for (auto& [name, file] : by_name) files.push_back(file);
  return files;
}

engine::tiled::Diagnostics check_level_file(const std::string& path, engine::Runtime& scratch) {
  engine::tiled::LoadResult loaded = engine::tiled::load_map(path);
  engine::tiled::Diagnostics out = std::move(loaded.diagnostics);
  // Without a map there is nothing to bind or to test against the rules, so the reader's own
  // diagnostics are the whole answer.
  if (!loaded.map) return out;
  engine::MapBindOptions options;
  options.build_inactive = true;
  engine::MapBindResult bound = engine::bind_map(*loaded.map, scratch.scene(), options);
  out.insert(out.end(), bound.diagnostics.begin(), bound.diagnostics.end());
  check_level_rules(*loaded.map, out);
  // The next map starts from an empty scene; the templates stay loaded for the content check.
  for (std::size_t i = 0; i < scratch.scene().root_count(); ++i) engine::destroy(scratch.scene().root(i));
  // Runs one frame in which no time passes, after the old roots were destroyed and before the
  // caller binds another map.
  scratch.tick(0);
  return out;
}

engine::tiled::Diagnostics check_level_file(const std::string& path) {
  // This runtime ends with the call, so the templates loaded for the map are not kept for a later
  // content check.
  engine::Runtime scratch;
  return check_level_file(path, scratch);
}

namespace {
// Adds the plural s for everything but one: "1 error", "2 errors", "0 errors".
std::string count(std::size_t n, const char* what) { return std::to_string(n) + " " + what + (n == 1 ? "" : "s"); }
}  // namespace

int check_levels(const std::vector<std::string>& given, std::ostream& out) {
  const bool everything = given.empty();
  std::vector<std::string> files = everything ? shipped_level_files() : given;
  if (files.empty()) {
    out << "no level maps found (looked for levels/*.tmj in the asset folders)\n";
    return 1;
  }
  engine::Runtime scratch;
  // Must exist before the first map is loaded, or the names in that map's templates would go
  // unchecked. Declared after the runtime, it is destroyed first, and its destructor still needs
  // the runtime's assets.
  ContentChecker content(scratch);
  bool any_error = false;
  for (const std::string& file : files) {
    engine::tiled::Diagnostics found = check_level_file(file, scratch);
    std::size_t errors = 0, warnings = 0;
    for (const engine::tiled::Diagnostic& d : found) {
      out << d.text() << "\n";
      (d.severity == engine::tiled::Severity::Error ? errors : warnings)++;
    }
    // Warnings leave a map ok: two of them give "ok (2 warnings)", while one error beside them
    // gives "1 error, 2 warnings".
    if (errors == 0) out << file << ": ok" << (warnings ? " (" + count(warnings, "warning") + ")" : "") << "\n";
    else out << file << ": " << count(errors, "error") << (warnings ? ", " + count(warnings, "warning") : "") << "\n";
    any_error = any_error || errors > 0;
  }
  // What the maps reach; with no files named also every scene, what the code spawns and every
  // template file, placed or not.
  if (everything) {
    for (const std::string& scene : shipped_scene_files()) content.check_scene_file(scene);
    for (const std::string& path : code_spawned_templates()) content.check_template(path, "the game's code");
    for (const std::string& path : shipped_template_paths()) content.check_template(path, "Prefabs/");
  }
  // Runs after all queueing, so that one pass covers the maps, the scenes and the listed templates
  // together.
  content.check_reached_templates();
  for (const std::string& problem : content.problems()) out << problem << "\n";
  std::string checked = count(std::size_t(content.templates_checked()), "template") +
                        (everything ? " and " + count(std::size_t(content.scenes_checked()), "scene") : "");
  if (content.problems().empty()) out << checked << ": ok\n";
  else out << checked << ": " << count(content.problems().size(), "error") << "\n";
  // Map warnings do not affect the result, but every content problem counts as an error.
  return any_error || !content.problems().empty() ? 1 : 0;
}
