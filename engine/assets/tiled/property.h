#pragma once
// Custom properties as Tiled saves them, each value kept in its own type.
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/math.h"

namespace engine::tiled {

struct Property;

// A "file" property: the path as written, relative to the file that holds it.
struct FileRef {
  std::string path;
  bool operator==(const FileRef&) const = default;
};

// An "object" property: the id of an object of the same map, 0 for none.
struct ObjectRef {
  int id = 0;
  bool operator==(const ObjectRef&) const = default;
};

// A "class" property: the members saved with it (Tiled writes only those that differ from the
// class's defaults, and without their declared types, so members take the type their JSON has).
struct ClassValue {
  std::string class_name;
  std::vector<Property> members;
};

// The alternatives follow PropertyType's order.
using PropertyValue =
    std::variant<std::string, int, double, bool, Color, FileRef, ObjectRef, ClassValue>;

enum class PropertyType { String, Int, Float, Bool, Color, File, Object, Class };

// Tiled's spelling of the type: "string", "int", "float", "bool", "color", "file", "object",
// "class".
std::string_view to_string(PropertyType type);
std::optional<PropertyType> property_type_from_string(std::string_view name);

struct Property {
  std::string name;
  PropertyValue value;

  PropertyType type() const { return static_cast<PropertyType>(value.index()); }
};

// The properties of one map, layer, tileset, tile or object, in file order.
class Properties {
 public:
  Properties() = default;
  explicit Properties(std::vector<Property> items) : items_(std::move(items)) {}

  const Property* find(std::string_view name) const;

  // The value when the property exists with exactly this type, else null.
  template <class T>
  const T* get(std::string_view name) const {
    const Property* p = find(name);
    return p ? std::get_if<T>(&p->value) : nullptr;
  }
  template <class T>
  T value_or(std::string_view name, T fallback) const {
    const T* v = get<T>(name);
    return v ? *v : fallback;
  }
  // An int or float property as a number.
  std::optional<double> number(std::string_view name) const;

  const std::vector<Property>& items() const { return items_; }
  bool empty() const { return items_.empty(); }
  std::size_t size() const { return items_.size(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  std::vector<Property> items_;
};

}  // namespace engine::tiled
