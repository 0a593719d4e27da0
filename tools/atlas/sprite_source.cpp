/*
 * Walks a folder for .svg files, turns each path into a resource path, then sorts the list and
 * looks for names that clash by case. Problems are collected as text beside the accepted sprites,
 * so one run can report several. Splitting a trailing number off a resource path works on the text
 * alone and never touches the disk.
 */
#include "sprite_source.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <system_error>

namespace atlas {

namespace fs = std::filesystem;

namespace {

// The slash is accepted because the whole relative path is checked in one go. The cast matters:
// isalnum is undefined for negative char values.
bool is_name_char(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '/';
}

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

SourceList find_sprites(const fs::path& root) {
  SourceList list;
  std::error_code ec;
  if (!fs::is_directory(root, ec)) {
    list.errors.push_back(root.string() + ": not a folder");
    return list;
  }
  fs::recursive_directory_iterator it(root, fs::directory_options::none, ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    const fs::path& file = it->path();
    // Hidden files and folders belong to editors and version control, not to the game.
    if (file.filename().string().starts_with(".")) {
      // Skipping the entry alone would still let the walk descend into a hidden folder.
      if (it->is_directory(ec)) it.disable_recursion_pending();
      continue;
    }
    if (!it->is_regular_file(ec) || file.extension() != ".svg") continue;
    std::string relative = file.lexically_relative(root).replace_extension().generic_string();
    if (relative.empty() || !std::all_of(relative.begin(), relative.end(), is_name_char)) {
      list.errors.push_back(file.string() +
                            ": the name may only hold letters, digits, '_' and '-'");
      continue;
    }
    list.sprites.push_back({file, "Sprites/" + relative});
  }
  if (ec) list.errors.push_back(root.string() + ": cannot list the folder: " + ec.message());

  std::sort(list.sprites.begin(), list.sprites.end(),
            [](const SpriteSource& a, const SpriteSource& b) { return a.resource_path < b.resource_path; });
  // Names that differ only in case would clash on case-blind file systems and web servers.
  std::map<std::string, const SpriteSource*> by_lower;
  // The map keeps pointers into the sprite list, so the list must be sorted before this loop and
  // must not grow during it.
  for (const SpriteSource& s : list.sprites) {
    auto [found, inserted] = by_lower.emplace(lower(s.resource_path), &s);
    if (!inserted) {
      list.errors.push_back(s.file.string() + ": differs only in case from " +
                            found->second->file.string());
    }
  }
  return list;
}

bool split_numbered_name(const std::string& resource_path, std::string& base, int& number) {
  std::size_t underscore = resource_path.rfind('_');
  std::size_t slash = resource_path.rfind('/');
  if (underscore == std::string::npos) return false;
  std::size_t name_start = slash == std::string::npos ? 0 : slash + 1;
  // An underscore before the last slash belongs to a folder, and one that opens the name would
  // leave an empty base.
  if (underscore <= name_start) return false;
  std::string digits = resource_path.substr(underscore + 1);
  // Six digits at most keep the value within 999999, so stoi cannot overflow an int.
  if (digits.empty() || digits.size() > 6 ||
      !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return false;
  }
  base = resource_path.substr(0, underscore);
  number = std::stoi(digits);
  return true;
}

}  // namespace atlas
