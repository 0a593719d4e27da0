/*
 * Maps sorting layer names to drawing positions through one list shared by the whole process. A
 * layer's order is its index there, and names are only appended, so orders already handed out stay
 * valid.
 */
#include "engine/render/sorting_layers.h"

#include "engine/core/log.h"

namespace engine {
namespace {

std::vector<std::string>& names() {
  static std::vector<std::string> list = {"Background", "Ground", "Decals", "Default",
                                          "Units",      "Effects", "Foreground", "Overlay"};
  return list;
}

int find(std::string_view name) {
  const auto& list = names();
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i] == name) return int(i);
  return -1;
}

}  // namespace

int sorting_layer_order(std::string_view name) {
  // An empty name means Default and logs nothing; Default sits at index 3.
  if (name.empty()) return find("Default");
  int i = find(name);
  if (i >= 0) return i;
  log_once("sorting layer:" + std::string(name), "unknown sorting layer '" + std::string(name) + "', drawn as Default");
  return find("Default");
}

int define_sorting_layer(std::string_view name) {
  int i = find(name);
  if (i >= 0) return i;
  names().emplace_back(name);
  return int(names().size()) - 1;
}

const std::vector<std::string>& sorting_layer_names() { return names(); }

}  // namespace engine
