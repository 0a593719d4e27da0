/*
 * Gathers file stems from the folder under each asset root, then sorts and merges them into one
 * list of resource paths.
 */
#include "engine/audio/clip_folder.h"

#include <algorithm>
#include <filesystem>

#include "engine/assets/assets.h"

namespace engine {

namespace fs = std::filesystem;

std::vector<std::string> list_clip_paths(const Assets& assets, std::string_view folder) {
  std::vector<std::string> names;
  if (!Assets::valid_resource_path(folder)) return names;
  for (const std::string& root : assets.roots()) {
    std::error_code ec;
    // With an error code, a root that lacks this folder is skipped instead of throwing.
    fs::directory_iterator it(fs::path(root) / std::string(folder), ec), end;
    for (; !ec && it != end; it.increment(ec)) {
      std::error_code type_ec;
      const fs::path ext = it->path().extension();
      if (!it->is_regular_file(type_ec) || (ext != ".wav" && ext != ".ogg")) continue;
      names.push_back(it->path().stem().string());
    }
  }
  std::sort(names.begin(), names.end());
  // unique() drops only neighbours, hence the sort before it: boom.ogg and boom.wav, or boom.wav
  // in two roots, give one "boom".
  names.erase(std::unique(names.begin(), names.end()), names.end());
  std::vector<std::string> paths;
  paths.reserve(names.size());
  for (auto& n : names)
    if (Assets::valid_resource_path(n)) paths.push_back(std::string(folder) + "/" + n);
  return paths;
}

}  // namespace engine
