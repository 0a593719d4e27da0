#pragma once
// How diagnostics spell places: layer "walls", object 12 "tank", field "x".
#include <string>
#include <string_view>

namespace engine::tiled::detail {

inline std::string in_quotes(std::string_view name) { return "\"" + std::string(name) + "\""; }

// "a, b" (either may be empty).
inline std::string join_place(std::string_view place, std::string_view more) {
  if (place.empty()) return std::string(more);
  if (more.empty()) return std::string(place);
  return std::string(place) + ", " + std::string(more);
}

}  // namespace engine::tiled::detail
