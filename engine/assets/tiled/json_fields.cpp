/*
 * Converts JSON values to checked C++ values and turns failures into diagnostics. The scalar
 * getters go through read, which finds the field, lets Expect convert it and reports a value that
 * does not fit. Every failure passes through fail, which sets the failed flag and hands the
 * message to the Reporter, where the file name is added. An optional field of the wrong type is
 * therefore still reported and marks the reader failed, although the caller gets the fallback.
 */
#include "engine/assets/tiled/json_fields.h"

#include <cmath>
#include <limits>

namespace engine::tiled::detail {
namespace {

// What each C++ type reads from, and how it is named in messages.
template <class T>
struct Expect;
template <>
struct Expect<int> {
  static constexpr std::string_view name = "an integer";
  static std::optional<int> from(const Json& v) {
    // The parser stores non-negative integers as unsigned and negative ones as signed, so each
    // needs its own range test. Unsigned comes first because is_number_integer is true for both.
    // 3000000000 is refused here instead of wrapping, and 2.0 is refused as a floating-point
    // number.
    if (v.is_number_unsigned()) {
      auto u = v.get<std::uint64_t>();
      if (u <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return int(u);
    } else if (v.is_number_integer()) {
      auto i = v.get<std::int64_t>();
      if (i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max())
        return int(i);
    }
    return std::nullopt;
  }
};
template <>
struct Expect<double> {
  // Every number of a map ends up as a float; beyond that range converting it is undefined.
  static constexpr std::string_view name = "a number (at most 3.4e38 in size)";
  static std::optional<double> from(const Json& v) {
    if (!v.is_number()) return std::nullopt;
    double d = v.get<double>();
    // Written as a negated <= so that NaN, for which every comparison is false, is refused as well
    // as 1e39.
    if (!(std::fabs(d) <= double(std::numeric_limits<float>::max()))) return std::nullopt;
    return d;
  }
};
template <>
struct Expect<bool> {
  static constexpr std::string_view name = "true or false";
  static std::optional<bool> from(const Json& v) {
    return v.is_boolean() ? std::optional<bool>(v.get<bool>()) : std::nullopt;
  }
};
template <>
struct Expect<std::string> {
  static constexpr std::string_view name = "a string";
  static std::optional<std::string> from(const Json& v) {
    return v.is_string() ? std::optional<std::string>(v.get<std::string>()) : std::nullopt;
  }
};

}  // namespace

// Appends to the list given at construction, which must outlive the reporter.
void Reporter::error(std::string place, std::string message) {
  out_->push_back({Severity::Error, file_, std::move(place), std::move(message)});
}

void Reporter::warning(std::string place, std::string message) {
  out_->push_back({Severity::Warning, file_, std::move(place), std::move(message)});
}

std::string describe(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return value.get<bool>() ? "true" : "false";
    case Json::value_t::string: {
      std::string s = value.get<std::string>();
      // Keeps messages short: a string of 50 bytes shows its first 37 and three dots, 40 in all.
      if (s.size() > 40) s = s.substr(0, 37) + "...";
      return "the string " + in_quotes(s);
    }
    case Json::value_t::array: return "an array";
    case Json::value_t::object: return "an object";
    case Json::value_t::binary: return "binary data";
    case Json::value_t::discarded: return "nothing";
    // Signed, unsigned and floating-point numbers all end here.
    default: return "the number " + value.dump();
  }
}

bool Fields::has(std::string_view field) const { return find(field) != nullptr; }

// The pointer leads into the parsed document, so it is valid only while that document lives
// unchanged. A value that is not an object reads as having no fields: required ones are then
// reported missing and optional ones fall back.
const Json* Fields::find(std::string_view field) const {
  if (!object_->is_object()) return nullptr;
  auto it = object_->find(field);
  return it == object_->end() ? nullptr : &*it;
}

std::string Fields::field_place(std::string_view field) const {
  return join_place(place_, "field " + in_quotes(field));
}

void Fields::reject(std::string_view field, std::string_view expected) {
  const Json* v = find(field);
  fail(field, "expected " + std::string(expected) + ", found " + (v ? describe(*v) : "nothing"));
}

// The only place that sets the failed flag; reject and missing both come through here, so a
// reported field always marks the reader failed.
void Fields::fail(std::string_view field, std::string message) {
  failed_ = true;
  report_->error(field_place(field), std::move(message));
}

void Fields::missing(std::string_view field, std::string_view expected) {
  fail(field, "missing; expected " + std::string(expected));
}

// A JSON null counts as present, so it is reported as the wrong type even for an optional field.
// The empty result does not tell a missing field from a bad one; only the diagnostic does.
template <class T>
std::optional<T> Fields::read(std::string_view field, bool required) {
  const Json* v = find(field);
  if (!v) {
    if (required) missing(field, Expect<T>::name);
    return std::nullopt;
  }
  std::optional<T> value = Expect<T>::from(*v);
  if (!value) reject(field, Expect<T>::name);
  return value;
}

std::optional<int> Fields::integer(std::string_view field) { return read<int>(field, true); }
int Fields::integer(std::string_view field, int fallback) {
  return read<int>(field, false).value_or(fallback);
}
// The range is tested only after the read succeeded, so one field gives one diagnostic. With least
// 1, a value of 0 gives "expected a positive integer, found the number 0".
std::optional<int> Fields::integer_at_least(std::string_view field, int least) {
  std::optional<int> v = integer(field);
  if (v && *v < least) {
    reject(field, least == 1 ? "a positive integer"
                             : "an integer of " + std::to_string(least) + " or more");
    return std::nullopt;
  }
  return v;
}
std::optional<double> Fields::number(std::string_view field) { return read<double>(field, true); }
double Fields::number(std::string_view field, double fallback) {
  return read<double>(field, false).value_or(fallback);
}
bool Fields::boolean(std::string_view field, bool fallback) {
  return read<bool>(field, false).value_or(fallback);
}
std::optional<std::string> Fields::string(std::string_view field) {
  return read<std::string>(field, true);
}
std::string Fields::string(std::string_view field, std::string fallback) {
  return read<std::string>(field, false).value_or(std::move(fallback));
}

// An optional field that is absent gives null silently; one holding something else gives null and
// a diagnostic.
const Json* Fields::array(std::string_view field, bool required) {
  const Json* v = find(field);
  if (!v) {
    if (required) missing(field, "an array");
    return nullptr;
  }
  if (!v->is_array()) {
    reject(field, "an array");
    return nullptr;
  }
  return v;
}

}  // namespace engine::tiled::detail
