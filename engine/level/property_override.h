#pragma once
// An object's custom property as an override of its template's settings: the name reads
// "Component.field" or "child/path:Component.field". Fields that take arrays or objects
// (a size, a list) are written as a string holding JSON ("[2, 1]"): a string that does not fit
// the field is tried once more as JSON.
#include <string>
#include <string_view>

#include "engine/assets/tiled/map.h"

namespace engine {

class Object;

// Properties the level builder reads itself: "container".
bool is_level_property(std::string_view name);

bool apply_property_override(Object& instance, const tiled::Property& property, const tiled::Map& map,
                             std::string& error);

}  // namespace engine
