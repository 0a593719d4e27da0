/*
 * Translates property types to and from their spelling through one table, and finds properties by
 * a linear scan in which the first match wins.
 */
#include "engine/assets/tiled/property.h"

#include <array>

namespace engine::tiled {
namespace {
// Indexed by PropertyType's value, which is also the variant's index, so all three orders must
// agree.
constexpr std::array<std::string_view, 8> kTypeNames = {"string", "int",  "float",  "bool",
                                                        "color",  "file", "object", "class"};
// These compare the counts and the place of ClassValue; the order of the other entries has to be
// kept by hand.
static_assert(std::variant_size_v<PropertyValue> == kTypeNames.size());
static_assert(std::is_same_v<std::variant_alternative_t<static_cast<int>(PropertyType::Class),
                                                        PropertyValue>,
                             ClassValue>);
}  // namespace

std::string_view to_string(PropertyType type) { return kTypeNames[static_cast<int>(type)]; }

std::optional<PropertyType> property_type_from_string(std::string_view name) {
  for (std::size_t i = 0; i < kTypeNames.size(); ++i)
    if (kTypeNames[i] == name) return static_cast<PropertyType>(i);
  return std::nullopt;
}

const Property* Properties::find(std::string_view name) const {
  for (const Property& p : items_)
    if (p.name == name) return &p;
  return nullptr;
}

// get matches the exact type, so int and double are each tried.
std::optional<double> Properties::number(std::string_view name) const {
  if (const int* i = get<int>(name)) return *i;
  if (const double* d = get<double>(name)) return *d;
  return std::nullopt;
}

}  // namespace engine::tiled
