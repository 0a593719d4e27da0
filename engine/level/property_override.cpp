/*
 * Tries a property on the instance as it stands and, if it is text that was refused, once more as
 * parsed JSON. When both tries fail, the caller sees the error of the first.
 */
#include "engine/level/property_override.h"

#include "engine/level/property_data.h"
#include "engine/assets/template.h"

namespace engine {

bool is_level_property(std::string_view name) { return name == "container"; }

bool apply_property_override(Object& instance, const tiled::Property& property, const tiled::Map& map,
                             std::string& error) {
  std::optional<DataValue> value = property_data(property, map, error);
  if (!value) return false;
  if (apply_override(instance, property.name, *value, error)) return true;
  if (!value->is_string()) return false;
  DataValue parsed;
  std::string json_error, retry_error;
  // Text that parses to another string is given up, since a string has just been refused.
  if (!parse_json_text(value->text, parsed, json_error) || parsed.is_string()) return false;
  if (!apply_override(instance, property.name, parsed, retry_error)) return false;
  // The first try may have left its message, which must not outlive the success.
  error.clear();
  return true;
}

}  // namespace engine
