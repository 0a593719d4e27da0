/*
 * Finds data files by resource path in an ordered list of root folders and keeps what it parses in
 * two caches, one for templates and one for plain JSON. A lookup goes from the cache to the path
 * check, then through the roots, and the parsed result is stored under the path. A missing or
 * broken file is cached as null, so it is not searched for again until clear_cache or set_roots.
 * Template loading can re-enter itself through parse_object_spec, and loading_ holds the chain of
 * templates in progress to stop cycles.
 */
#include "engine/assets/assets.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/io/executable_dir.h"
#include "engine/io/read_file.h"

namespace engine {

namespace fs = std::filesystem;

Assets::Assets() {
  // Goes in before the other roots, so its files win over installed and built ones; an empty value
  // counts as unset.
  if (const char* env = std::getenv("TREADFIRE_ASSETS"); env && *env) roots_.push_back(env);
  // An installed game reads only its installed data, never a build tree that happens to remain
  // on the machine that built it.
  std::error_code ec;
  if (auto dir = executable_dir()) {
    fs::path installed = *dir / TREADFIRE_INSTALL_ASSETS_RELATIVE;
    if (fs::is_directory(installed, ec)) {
      roots_.push_back(installed.lexically_normal().string());
      return;
    }
  }
#ifdef TREADFIRE_BUILD_ASSETS
  roots_.push_back(TREADFIRE_BUILD_ASSETS);
#endif
#ifdef TREADFIRE_SOURCE_ASSETS
  roots_.push_back(TREADFIRE_SOURCE_ASSETS);
#endif
  // A game copied away from its data still finds the data under the install prefix.
#ifdef TREADFIRE_INSTALL_ASSETS
  roots_.push_back(TREADFIRE_INSTALL_ASSETS);
#endif
}

void Assets::set_roots(std::vector<std::string> roots) {
  roots_ = std::move(roots);
  // Cached results, nulls included, came from the old folders.
  clear_cache();
}

void Assets::clear_cache() {
  templates_.clear();
  json_.clear();
}

bool Assets::valid_resource_path(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  // The cast matters where char is signed: bytes of UTF-8 names would be negative there and be
  // refused as control characters.
  for (char c : path)
    if (c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == ':') return false;
  std::size_t start = 0;
  // The condition is <= so that the empty part after a trailing slash is looked at too: "a/" has
  // size 2, start becomes 2, and the empty part is refused.
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    std::string_view part = path.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

std::optional<std::string> Assets::find_file(std::string_view path,
                                             std::initializer_list<std::string_view> extensions) const {
  if (!valid_resource_path(path)) return std::nullopt;
  for (auto& root : roots_) {
    for (auto ext : extensions) {
      // The extension is appended rather than replaced, so a dot in the name survives. An earlier
      // root wins with any of the extensions before a later root is tried.
      fs::path candidate = fs::path(root) / (std::string(path) + std::string(ext));
      std::error_code ec;
      if (fs::is_regular_file(candidate, ec)) return candidate.string();
    }
  }
  return std::nullopt;
}

bool Assets::template_exists(std::string_view path) const { return find_file(path, {".json"}).has_value(); }

std::vector<std::string> Assets::loaded_template_paths() const {
  std::vector<std::string> paths;
  for (auto& [path, t] : templates_) paths.push_back(path);
  return paths;
}

std::shared_ptr<const Template> Assets::load_template(std::string_view path) {
  if (auto it = templates_.find(path); it != templates_.end()) return it->second;
  LoadErrors errors;
  auto t = load_template(path, errors);
  for (auto& m : errors.messages) log_once("template:" + m, m);
  return t;
}

std::shared_ptr<const Template> Assets::load_template(std::string_view path, LoadErrors& errors) {
  if (auto it = templates_.find(path); it != templates_.end()) return it->second;
  std::string key(path);
  if (!valid_resource_path(path)) {
    errors.add(key, "", "not a valid resource path (relative, no '..')");
    return nullptr;
  }
  // Cycles and too deep nesting depend on the chain that led here, so unlike a missing file they
  // are not cached for this path.
  if (std::find(loading_.begin(), loading_.end(), key) != loading_.end()) {
    errors.add(key, "", "template includes itself");
    return nullptr;
  }
  if (loading_.size() >= std::size_t(kMaxTemplateNesting)) {
    errors.add(key, "", "templates include each other deeper than " + std::to_string(kMaxTemplateNesting) +
                            " levels (" + loading_.front() + " ...)");
    return nullptr;
  }
  auto file = find_file(path, {".json"});
  if (!file) {
    errors.add(key, "", "no such template");
    templates_[key] = nullptr;
    return nullptr;
  }
  DataValue data;
  std::string error;
  if (!parse_json_file(*file, data, error)) {
    errors.add(*file, "", "not valid JSON: " + error);
    templates_[key] = nullptr;
    return nullptr;
  }
  // Pushed only around the parse, the step that may load further templates through *this.
  loading_.push_back(key);
  auto t = std::make_shared<Template>();
  t->path = key;
  t->file = *file;
  // A template with errors still loads what it could; the messages say what was skipped.
  bool ok = parse_object_spec(data, t->root, *file, "", *this, errors);
  loading_.pop_back();
  std::shared_ptr<const Template> result = ok ? t : nullptr;
  // result shares this object, so a name set here is seen through it too. For
  // "Prefabs/Tank/Bullet" the name is "Bullet"; has_name stays false.
  if (!t->root.has_name) {
    auto slash = key.rfind('/');
    t->root.name = key.substr(slash == std::string::npos ? 0 : slash + 1);
  }
  templates_[key] = result;
  return result;
}

std::shared_ptr<const DataValue> Assets::load_json(std::string_view path) {
  if (auto it = json_.find(path); it != json_.end()) return it->second;
  std::string key(path);
  auto file = find_file(path, {".json"});
  if (!file) {
    log_once("json:" + key, key + ": no such text asset");
    json_[key] = nullptr;
    return nullptr;
  }
  auto data = std::make_shared<DataValue>();
  std::string error;
  if (!parse_json_file(*file, *data, error)) {
    log_once("json:" + key, *file + ": not valid JSON: " + error);
    json_[key] = nullptr;
    return nullptr;
  }
  json_[key] = data;
  return data;
}

std::optional<std::string> Assets::load_text(std::string_view path) const {
  // Not cached: each call reads the file again. With both files in one root, .json wins over .txt.
  auto file = find_file(path, {".json", ".txt"});
  if (!file) return std::nullopt;
  std::string text, why;
  if (!read_regular_file(*file, text, why)) {
    log_once("text:" + *file, *file + ": cannot be read (" + why + ")");
    return std::nullopt;
  }
  return text;
}

}  // namespace engine
