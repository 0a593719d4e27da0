/*
 * Converts one map property into a settings value by visiting its variant, with the branch for
 * each held type chosen at compile time. Most types carry over directly, but an object reference
 * needs the map to find its target's name, so its result depends on other data than the property.
 * A failed conversion returns nothing and leaves the reason in the error text.
 */
#include "engine/level/property_data.h"

#include <cmath>
#include <cstdio>
#include <type_traits>

namespace engine {

std::string color_text(Color color) {
  // Clamping comes before scaling and NaN counts as 0, so the result stays within 0 to 255 and
  // fits two hex digits. For example, 0.5 gives 127.5, which rounds to 128 and prints as 80.
  auto byte = [](float v) {
    float c = std::isnan(v) ? 0.0f : (v < 0 ? 0.0f : (v > 1 ? 1.0f : v));
    return int(std::lround(c * 255.0f));
  };
  // Exactly enough for "#", eight hex digits and the terminator.
  char text[10];
  std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
  return text;
}

std::optional<DataValue> property_data(const tiled::Property& property, const tiled::Map& map, std::string& error) {
  return std::visit(
      [&](const auto& v) -> std::optional<DataValue> {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::string>) return DataValue::make_string(v);
        else if constexpr (std::is_same_v<T, int>) return DataValue::make_int(v);
        else if constexpr (std::is_same_v<T, double>) return DataValue::make_float(v);
        else if constexpr (std::is_same_v<T, bool>) return DataValue::make_bool(v);
        else if constexpr (std::is_same_v<T, Color>) return DataValue::make_string(color_text(v));
        else if constexpr (std::is_same_v<T, tiled::FileRef>) return DataValue::make_string(v.path);
        else if constexpr (std::is_same_v<T, tiled::ObjectRef>) {
          // Id 0 refers to no object, which is a valid value and not a failed lookup.
          if (v.id == 0) return DataValue::make_string("");
          const tiled::Object* target = map.find_object(v.id);
          if (!target) {
            error = "names object " + std::to_string(v.id) + ", which the map does not hold";
            return std::nullopt;
          }
          if (target->name.empty()) {
            error = "names object " + std::to_string(v.id) + ", which has no name; name it so it can be found";
            return std::nullopt;
          }
          return DataValue::make_string(target->name);
        } else {
          error = "a class property cannot set a field; use a string holding JSON instead (\"[2, 1]\")";
          return std::nullopt;
        }
      },
      property.value);
}

}  // namespace engine
