#pragma once
// Checked access to a parsed description: every read knows its place in the file (a JSON pointer
// such as /instruments/lead/layers/0/wave), so a bad value is reported where it stands.
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace synth {

// Thrown while reading; the caller adds the file name.
struct PlaceError : std::runtime_error {
  PlaceError(std::string place, const std::string& what)
      : std::runtime_error(what), place(std::move(place)) {}
  std::string place;
};

class Field {
 public:
  Field(const nlohmann::json& value, std::string place) : value_(&value), place_(std::move(place)) {}

  const nlohmann::json& json() const { return *value_; }
  const std::string& place() const { return place_; }
  [[noreturn]] void fail(const std::string& what) const { throw PlaceError(place_, what); }

  // An object whose keys are all among `allowed` (a typo is an error, not a silent default).
  void expect_object(std::initializer_list<std::string_view> allowed) const;
  bool is_object() const { return value_->is_object(); }
  bool is_string() const { return value_->is_string(); }
  bool is_number() const { return value_->is_number(); }
  bool is_array() const { return value_->is_array(); }

  Field at(std::string_view key) const;  // a missing key is an error
  std::optional<Field> find(std::string_view key) const;
  Field item(size_t index) const;
  size_t size() const;

  double number(double low, double high) const;
  int integer(int low, int high) const;
  bool boolean() const;
  std::string text() const;

  double number_or(std::string_view key, double fallback, double low, double high) const;
  int integer_or(std::string_view key, int fallback, int low, int high) const;
  bool boolean_or(std::string_view key, bool fallback) const;

 private:
  const nlohmann::json* value_;
  std::string place_;
};

// "a number", "a string", ... for messages.
std::string kind_of(const nlohmann::json& value);
// Joins words as "a, b or c".
std::string word_list(std::initializer_list<std::string_view> words);

}  // namespace synth
