#pragma once
// Reading Tiled's JSON with one clear diagnostic per missing or mistyped value. Internal to the
// Tiled reader: keep it out of widely included headers (it pulls in the JSON library).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/assets/tiled/diagnostic.h"
#include "engine/assets/tiled/place_text.h"

namespace engine::tiled::detail {

using Json = nlohmann::json;

// Collects the diagnostics of one file.
class Reporter {
 public:
  Reporter(std::string file, Diagnostics& out) : file_(std::move(file)), out_(&out) {}
  const std::string& file() const { return file_; }
  Diagnostics& out() const { return *out_; }
  void error(std::string place, std::string message);
  void warning(std::string place, std::string message);

 private:
  std::string file_;
  Diagnostics* out_;
};

// A short account of a value for messages: the string "abc", the number 2.5, an array, ...
std::string describe(const Json& value);

// Typed reads of one JSON object's fields. A missing required field, or a field of the wrong
// type, is reported once and marks the reader failed; optional fields fall back to a default.
class Fields {
 public:
  Fields(const Json& object, Reporter& report, std::string place)
      : object_(&object), report_(&report), place_(std::move(place)) {}

  bool failed() const { return failed_; }
  const std::string& place() const { return place_; }
  Reporter& report() const { return *report_; }
  bool has(std::string_view field) const;
  const Json* find(std::string_view field) const;

  std::optional<int> integer(std::string_view field);
  int integer(std::string_view field, int fallback);
  // A required integer of at least `least` (a size, a count, an id).
  std::optional<int> integer_at_least(std::string_view field, int least);
  std::optional<double> number(std::string_view field);
  double number(std::string_view field, double fallback);
  bool boolean(std::string_view field, bool fallback);
  std::optional<std::string> string(std::string_view field);
  std::string string(std::string_view field, std::string fallback);
  // Null (after reporting, when required) if the field is missing or not an array.
  const Json* array(std::string_view field, bool required);

  // Reports the field's value as wrong: "field "x": expected <expected>, found <value>".
  void reject(std::string_view field, std::string_view expected);
  // Reports a problem with the field in words of its own.
  void fail(std::string_view field, std::string message);
  // The place of one field: "layer "walls", field "data"".
  std::string field_place(std::string_view field) const;

 private:
  template <class T>
  std::optional<T> read(std::string_view field, bool required);
  void missing(std::string_view field, std::string_view expected);

  const Json* object_;
  Reporter* report_;
  std::string place_;
  bool failed_ = false;
};

}  // namespace engine::tiled::detail
