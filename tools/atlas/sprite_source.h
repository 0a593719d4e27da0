#pragma once
// Finds the sprite files under the source folder and names them by resource path.
#include <filesystem>
#include <string>
#include <vector>

namespace atlas {

struct SpriteSource {
  std::filesystem::path file;
  std::string resource_path;  // "Sprites/" + path under the folder, '/'-separated, no extension
};

struct SourceList {
  std::vector<SpriteSource> sprites;  // sorted by resource path
  std::vector<std::string> errors;    // "file: what is wrong"
};

SourceList find_sprites(const std::filesystem::path& root);

// "Sprites/Effects/explosion_03" -> {"Sprites/Effects/explosion", 3}; false without a number.
bool split_numbered_name(const std::string& resource_path, std::string& base, int& number);

}  // namespace atlas
