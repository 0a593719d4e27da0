#include "page_groups.h"

#include <string_view>

namespace atlas {

namespace {

// The folder the path goes on into ("sand/n" -> "sand"), or for a file the name up to its
// last '_' ("acid_f3" -> "acid").
std::string kind_of(std::string_view rest) {
  if (auto slash = rest.find('/'); slash != std::string_view::npos) return std::string(rest.substr(0, slash));
  if (auto under = rest.rfind('_'); under != std::string_view::npos && under > 0) return std::string(rest.substr(0, under));
  return std::string(rest);
}

}  // namespace

std::string page_group(const std::string& resource_path) {
  std::string_view path = resource_path;
  auto after = [&](std::string_view prefix) {
    if (!path.starts_with(prefix)) return false;
    path.remove_prefix(prefix.size());
    return true;
  };
  if (after("Sprites/Terrain/Edge/")) return "edge/" + kind_of(path);
  if (after("Sprites/Terrain/Liquid/")) return "liquid/" + kind_of(path);
  if (after("Sprites/UI/Menu/") || after("Sprites/TankShop/")) return "menu";
  if (after("Sprites/UI/") || after("Sprites/EffectIcons/")) return "hud";
  // A boss's pieces take more room than all the ordinary units together.
  if (after("Sprites/Enemy/") && (path.starts_with("IronBeast/") || path.starts_with("Overseer/")))
    return "boss/" + kind_of(path);
  return "world";
}

}  // namespace atlas
