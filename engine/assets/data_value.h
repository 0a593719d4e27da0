#pragma once
// A parsed data tree (JSON-shaped) that keeps the JSON library out of widely used headers.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct DataMember;

struct DataValue {
  enum class Kind : uint8_t { Null, Bool, Int, Float, String, Array, Object };
  Kind kind = Kind::Null;
  bool boolean = false;
  int64_t integer = 0;
  double real = 0;
  std::string text;
  std::vector<DataValue> items;                             // Array
  std::vector<DataMember> members;                          // Object, in file order

  bool is_null() const { return kind == Kind::Null; }
  bool is_number() const { return kind == Kind::Int || kind == Kind::Float; }
  bool is_string() const { return kind == Kind::String; }
  bool is_array() const { return kind == Kind::Array; }
  bool is_object() const { return kind == Kind::Object; }
  double number() const { return kind == Kind::Int ? double(integer) : real; }
  const DataValue* get(std::string_view key) const;
  // A short name of the kind, for error messages ("a number", "a string").
  const char* kind_name() const;

  static DataValue make_string(std::string s);
  static DataValue make_int(int64_t i);
  static DataValue make_float(double d);
  static DataValue make_bool(bool b);
};

// One member of an object. A named type rather than a pair: a pair cannot hold the type that is
// still being defined.
struct DataMember {
  std::string first;  // the key
  DataValue second;
  DataMember() = default;
  DataMember(std::string key, DataValue value) : first(std::move(key)), second(std::move(value)) {}
};

inline const DataValue* DataValue::get(std::string_view key) const {
  for (auto& m : members)
    if (m.first == key) return &m.second;
  return nullptr;
}

inline DataValue DataValue::make_string(std::string s) {
  DataValue v;
  v.kind = Kind::String;
  v.text = std::move(s);
  return v;
}
inline DataValue DataValue::make_int(int64_t i) {
  DataValue v;
  v.kind = Kind::Int;
  v.integer = i;
  return v;
}
inline DataValue DataValue::make_float(double d) {
  DataValue v;
  v.kind = Kind::Float;
  v.real = d;
  return v;
}
inline DataValue DataValue::make_bool(bool b) {
  DataValue v;
  v.kind = Kind::Bool;
  v.boolean = b;
  return v;
}

// Parses JSON text. On failure returns false and sets error to "line L, column C: what".
bool parse_json_text(std::string_view text, DataValue& out, std::string& error);
// Reads and parses a file; error names the problem (not the file: callers add it).
bool parse_json_file(const std::string& file, DataValue& out, std::string& error);

}  // namespace engine
