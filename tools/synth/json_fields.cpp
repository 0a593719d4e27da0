/*
 * Reads typed values out of parsed JSON and throws PlaceError when a type or range is wrong. at(),
 * find() and item() hand out child Fields whose place extends the parent's, so a failure deep down
 * names its full path. The _or readers fall back only when the key is absent; a present value of
 * the wrong type still throws, null included. A Field only points at its JSON value, which must
 * outlive it.
 */
#include "json_fields.h"

#include <cmath>
#include <sstream>

namespace synth {

namespace {

// JSON pointer escaping of a key.
std::string escape_key(std::string_view key) {
  // A pointer uses "/" between keys and "~" to begin an escape, so both are replaced: the key
  // a/b~c becomes a~1b~0c. Going character by character keeps an inserted "~" from being escaped
  // again.
  std::string out;
  for (char c : key) {
    if (c == '~') out += "~0";
    else if (c == '/') out += "~1";
    else out += c;
  }
  return out;
}

std::string format_number(double v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

}  // namespace

std::string kind_of(const nlohmann::json& value) {
  switch (value.type()) {
    case nlohmann::json::value_t::null: return "null";
    case nlohmann::json::value_t::boolean: return "a true/false value";
    case nlohmann::json::value_t::string: return "a string";
    case nlohmann::json::value_t::array: return "a list";
    case nlohmann::json::value_t::object: return "an object";
    // The library keeps signed, unsigned and floating numbers as separate types; all three land
    // here.
    default: return "a number";
  }
}

std::string word_list(std::initializer_list<std::string_view> words) {
  std::string out;
  size_t i = 0;
  for (auto w : words) {
    if (i > 0) out += (i + 1 == words.size()) ? " or " : ", ";
    out += w;
    ++i;
  }
  return out;
}

void Field::expect_object(std::initializer_list<std::string_view> allowed) const {
  if (!value_->is_object()) fail("expected an object, found " + kind_of(*value_));
  for (auto it = value_->begin(); it != value_->end(); ++it) {
    const std::string& key = it.key();
    bool known = false;
    for (auto a : allowed) known = known || key == a;
    // Thrown directly and not through fail(), so that the place names the unknown key instead of
    // the object holding it.
    if (!known) throw PlaceError(place_ + "/" + escape_key(key), "unknown field \"" + key + "\" (expected " +
                                                                    word_list(allowed) + ")");
  }
}

Field Field::at(std::string_view key) const {
  auto found = find(key);
  if (!found) fail("missing field \"" + std::string(key) + "\"");
  return *found;
}

std::optional<Field> Field::find(std::string_view key) const {
  if (!value_->is_object()) fail("expected an object, found " + kind_of(*value_));
  auto it = value_->find(key);
  if (it == value_->end()) return std::nullopt;
  return Field(*it, place_ + "/" + escape_key(key));
}

// The index must be below size(), since the library's const operator[] does no bounds check.
// Calling size() first also rejects a value that is not a list.
Field Field::item(size_t index) const { return Field((*value_)[index], place_ + "/" + std::to_string(index)); }

size_t Field::size() const {
  if (!value_->is_array()) fail("expected a list, found " + kind_of(*value_));
  return value_->size();
}

double Field::number(double low, double high) const {
  if (!value_->is_number()) fail("expected a number, found " + kind_of(*value_));
  double v = value_->get<double>();
  // Both limits are inclusive. NaN would slip past the two comparisons, so isfinite has to be
  // asked as well.
  if (!std::isfinite(v) || v < low || v > high)
    fail("value " + format_number(v) + " is out of range (" + format_number(low) + " to " + format_number(high) + ")");
  return v;
}

int Field::integer(int low, int high) const {
  double v = number(low, high);
  // A value written as 3.0 is accepted as 3, while 3.5 fails. number() has already kept v between
  // two ints, so the cast cannot overflow.
  if (v != std::floor(v)) fail("expected a whole number, found " + format_number(v));
  return static_cast<int>(v);
}

bool Field::boolean() const {
  if (!value_->is_boolean()) fail("expected true or false, found " + kind_of(*value_));
  return value_->get<bool>();
}

std::string Field::text() const {
  if (!value_->is_string()) fail("expected a string, found " + kind_of(*value_));
  return value_->get<std::string>();
}

double Field::number_or(std::string_view key, double fallback, double low, double high) const {
  auto f = find(key);
  return f ? f->number(low, high) : fallback;
}

int Field::integer_or(std::string_view key, int fallback, int low, int high) const {
  auto f = find(key);
  return f ? f->integer(low, high) : fallback;
}

bool Field::boolean_or(std::string_view key, bool fallback) const {
  auto f = find(key);
  return f ? f->boolean() : fallback;
}

}  // namespace synth
