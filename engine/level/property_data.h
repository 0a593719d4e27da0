#pragma once
// A custom property of the map as a setting value: strings, ints, floats and bools as they are,
// a colour as "#rrggbbaa", a file as the path written, an object reference as the name of the
// object it names (empty for none). Class properties have no setting form.
#include <optional>
#include <string>

#include "engine/assets/data_value.h"
#include "engine/assets/tiled/map.h"

namespace engine {

// Null with error set when the property cannot become a setting value.
std::optional<DataValue> property_data(const tiled::Property& property, const tiled::Map& map, std::string& error);

// "#rrggbbaa" (the order settings read; Tiled itself writes "#aarrggbb").
std::string color_text(Color color);

}  // namespace engine
