/*
 * Reads an owner's custom properties into typed values and parses Tiled's colours. The declared
 * type decides how a value is read, except inside a class value, where the JSON's own type decides
 * and nested objects recurse. A property with a refused value is reported and dropped whole, even
 * if only one nested member is at fault, and the others are kept in file order.
 */
#include "engine/assets/tiled/read_properties.h"

#include <cmath>
#include <limits>

namespace engine::tiled::detail {
namespace {

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Needs two characters, which parse_color ensures by checking the length first. "80" gives 128 /
// 255, about 0.502.
std::optional<float> hex_byte(std::string_view two) {
  int hi = hex_digit(two[0]), lo = hex_digit(two[1]);
  if (hi < 0 || lo < 0) return std::nullopt;
  return float(hi * 16 + lo) / 255.0f;
}

// Tiled's editor nests classes a few levels at most; the readers of class values recurse.
constexpr int kMaxClassNesting = 32;

// Members of a class value carry no declared type in the file; they take their JSON's.
ClassValue class_from_json(std::string class_name, const Json& members, Fields& named, int depth) {
  ClassValue value{std::move(class_name), {}};
  // named is shared by all levels. After a failure the property will be dropped anyway, so no
  // further nested object is opened.
  if (named.failed()) return value;
  // The outermost class has depth 1, so 32 levels are read and the 33rd is refused.
  if (depth > kMaxClassNesting) {
    named.fail("value", "classes nest deeper than " + std::to_string(kMaxClassNesting) +
                            " levels; the property is skipped");
    return value;
  }
  for (auto it = members.begin(); it != members.end(); ++it) {
    const Json& v = it.value();
    Property member{it.key(), std::string()};
    // The order of these tests matters, since an integer is also a number. 3 stays an int, while
    // 3.5 and 3000000000, which does not fit an int, become doubles. Numbers beyond float's range
    // fail the property, although they are stored as double. A null or an array matches no branch
    // and is left out without a report.
    if (v.is_boolean()) member.value = v.get<bool>();
    else if (v.is_number_integer() && v >= std::numeric_limits<int>::min() &&
             v <= std::numeric_limits<int>::max())
      member.value = v.get<int>();
    else if (v.is_number() && std::fabs(v.get<double>()) <= double(std::numeric_limits<float>::max()))
      member.value = v.get<double>();
    else if (v.is_number()) {
      named.fail("value", "member " + in_quotes(it.key()) + " is " + describe(v) +
                              ", beyond the range of the game's numbers (about 3.4e38)");
      return value;
    }
    else if (v.is_string()) member.value = v.get<std::string>();
    else if (v.is_object()) member.value = class_from_json("", v, named, depth + 1);
    else continue;
    value.members.push_back(std::move(member));
  }
  return value;
}

// Reports by position until the name is known, then through named, so that later messages quote
// the property's name.
std::optional<Property> read_property(const Json& entry, Reporter& report,
                                      const std::string& owner_place, std::size_t position) {
  Fields fields(entry, report, join_place(owner_place, "property " + std::to_string(position)));
  if (!entry.is_object()) {
    report.error(fields.place(), "expected an object with name, type and value, found " +
                                     describe(entry));
    return std::nullopt;
  }
  std::optional<std::string> name = fields.string("name");
  if (!name) return std::nullopt;
  Fields named(entry, report, join_place(owner_place, "property " + in_quotes(*name)));
  // A property that gives no type is read as a string.
  std::string type_name = named.string("type", "string");
  std::optional<PropertyType> type = property_type_from_string(type_name);
  if (!type) {
    named.reject("type", "one of string, int, float, bool, color, file, object, class");
    return std::nullopt;
  }
  // The bool and class branches below dereference what find returns, so the field has to exist
  // before the switch.
  if (!named.has("value")) {
    named.fail("value", "missing; expected a value of type " + type_name);
    return std::nullopt;
  }
  // The empty string only fills the variant until a branch sets the real value.
  Property property{*name, std::string()};
  switch (*type) {
    case PropertyType::String:
      if (auto s = named.string("value")) property.value = *s;
      break;
    case PropertyType::Int:
      if (auto i = named.integer("value")) property.value = *i;
      break;
    case PropertyType::Float:
      if (auto d = named.number("value")) property.value = *d;
      break;
    case PropertyType::Bool:
      if (const Json* v = named.find("value"); v->is_boolean()) property.value = v->get<bool>();
      else named.reject("value", "true or false");
      break;
    case PropertyType::Color:
      if (auto s = named.string("value")) {
        if (auto c = parse_color(*s)) property.value = *c;
        else named.reject("value", "a colour written \"#AARRGGBB\" or \"#RRGGBB\"");
      }
      break;
    case PropertyType::File:
      if (auto s = named.string("value")) property.value = FileRef{*s};
      break;
    case PropertyType::Object:
      if (auto i = named.integer("value")) {
        // Only the sign can be checked here; whether an object with this id exists is not looked
        // up.
        if (*i >= 0) property.value = ObjectRef{*i};
        else named.reject("value", "an object id (0 for none)");
      }
      break;
    // The outer class takes its name from "propertytype"; classes nested in it get an empty name.
    case PropertyType::Class:
      if (const Json* v = named.find("value"); v->is_object())
        property.value = class_from_json(named.string("propertytype", ""), *v, named, 1);
      else named.reject("value", "an object holding the class's members");
      break;
  }
  // The common exit for refused values: the branches above only record the failure in named, so
  // none of them returns by itself.
  if (named.failed()) return std::nullopt;
  return property;
}

}  // namespace

// An empty text counts as a colour, fully transparent black. "#80FF0000" is red with an alpha of
// about 0.5, and "#FF0000" is the same red with alpha 1.
std::optional<Color> parse_color(std::string_view text) {
  if (text.empty()) return Color{0, 0, 0, 0};
  // The exact lengths ensure that every pair taken below has two characters.
  if (text[0] != '#' || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  text.remove_prefix(1);
  std::optional<float> alpha = 1.0f;
  // With the "#" gone, eight digits mean that alpha comes first; removing it leaves red, green and
  // blue at the same places in both forms.
  if (text.size() == 8) {
    alpha = hex_byte(text.substr(0, 2));
    text.remove_prefix(2);
  }
  auto r = hex_byte(text.substr(0, 2)), g = hex_byte(text.substr(2, 2)),
       b = hex_byte(text.substr(4, 2));
  if (!alpha || !r || !g || !b) return std::nullopt;
  return Color{*r, *g, *b, *alpha};
}

// Tries "class" first and falls back to "type" when it is absent or empty. It does not suit
// layers, whose "type" tells the kind of layer.
std::string read_class_name(Fields& fields) {
  std::string class_name = fields.string("class", "");
  return class_name.empty() ? fields.string("type", "") : class_name;
}

Properties read_properties(const Json& owner, Reporter& report, const std::string& place) {
  Fields fields(owner, report, place);
  const Json* list = fields.array("properties", false);
  // Without a usable list the owner simply has no properties.
  if (!list) return {};
  std::vector<Property> items;
  for (std::size_t i = 0; i < list->size(); ++i)
    if (auto p = read_property((*list)[i], report, place, i)) items.push_back(std::move(*p));
  return Properties(std::move(items));
}

}  // namespace engine::tiled::detail
