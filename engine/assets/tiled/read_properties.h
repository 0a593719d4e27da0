#pragma once
// Reads the "properties" array of a map, layer, tileset, tile or object. Internal.
#include "engine/assets/tiled/json_fields.h"
#include "engine/assets/tiled/property.h"

namespace engine::tiled::detail {

// A property that is malformed is reported and left out; the others are kept.
Properties read_properties(const Json& owner, Reporter& report, const std::string& place);

// A tile's or object's class: "class" as Tiled 1.9 writes it, else "type" as 1.8 and 1.10+ do.
std::string read_class_name(Fields& fields);

// "#AARRGGBB" or "#RRGGBB" as Tiled writes colours; "" (an unset colour) gives transparent black.
std::optional<Color> parse_color(std::string_view text);

}  // namespace engine::tiled::detail
