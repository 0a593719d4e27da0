#include "game/level/level_checker.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <ostream>

#include "engine/assets/assets.h"
#include "engine/level/map_binding.h"
#include "engine/assets/tiled/load_map.h"
#include "engine/core/runtime.h"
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

engine::tiled::Diagnostics check_level_file(const std::string& path) {
  engine::tiled::LoadResult loaded = engine::tiled::load_map(path);
  engine::tiled::Diagnostics out = std::move(loaded.diagnostics);
  if (!loaded.map) return out;
  engine::Runtime scratch;
  engine::MapBindOptions options;
  options.build_inactive = true;
  engine::MapBindResult bound = engine::bind_map(*loaded.map, scratch.scene(), options);
  out.insert(out.end(), bound.diagnostics.begin(), bound.diagnostics.end());
  check_level_rules(*loaded.map, out);
  return out;
}

int check_levels(const std::vector<std::string>& given, std::ostream& out) {
  std::vector<std::string> files = given.empty() ? shipped_level_files() : given;
  if (files.empty()) {
    out << "no level maps found (looked for levels/*.tmj in the asset folders)\n";
    return 1;
  }
  bool any_error = false;
  for (const std::string& file : files) {
    engine::tiled::Diagnostics found = check_level_file(file);
    int errors = 0, warnings = 0;
    for (const engine::tiled::Diagnostic& d : found) {
      out << d.text() << "\n";
      (d.severity == engine::tiled::Severity::Error ? errors : warnings)++;
    }
    auto count = [](int n, const char* what) { return std::to_string(n) + " " + what + (n == 1 ? "" : "s"); };
    if (errors == 0) out << file << ": ok" << (warnings ? " (" + count(warnings, "warning") + ")" : "") << "\n";
    else out << file << ": " << count(errors, "error") << (warnings ? ", " + count(warnings, "warning") : "") << "\n";
    any_error = any_error || errors > 0;
  }
  return any_error ? 1 : 0;
}
