#pragma once
// The map's own custom properties, on the scene's "Level" object: level-wide settings (the
// mission, for one) that are written in the level editor.
#include <string>

#include "engine/assets/tiled/property.h"
#include "engine/core/component.h"

namespace engine {

class MapProperties : public Component {
  TREADFIRE_COMPONENT(MapProperties)
 public:
  std::string file;  // the map they came from, for messages
  tiled::Properties properties;

  const tiled::Property* find(std::string_view name) const { return properties.find(name); }
  template <class T>
  const T* get(std::string_view name) const {
    return properties.get<T>(name);
  }
  template <class T>
  T value_or(std::string_view name, T fallback) const {
    return properties.value_or<T>(name, std::move(fallback));
  }
};

}  // namespace engine
