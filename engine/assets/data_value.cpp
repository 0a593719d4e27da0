/*
 * Turns JSON text into a DataValue tree, or into an error message that says where the text went
 * wrong. The nesting depth is checked on the raw text first, because convert recurses once per
 * level; then the library parses, and convert copies its tree node by node. When a number does not
 * fit, convert unwinds with false and each level adds its own key or index to the path for the
 * message.
 */
#include "engine/assets/data_value.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/io/json_nesting.h"
#include "engine/io/read_file.h"

namespace engine {

const char* DataValue::kind_name() const {
  switch (kind) {
    case Kind::Null: return "null";
    case Kind::Bool: return "a boolean";
    case Kind::Int: return "an integer";
    case Kind::Float: return "a number";
    case Kind::String: return "a string";
    case Kind::Array: return "an array";
    case Kind::Object: return "an object";
  }
  return "?";
}

namespace {

// Every number the game reads from data ends as a float or a 32-bit integer; a real beyond float
// range is refused here, where the path to it is known, so no reader converts it blindly.
template <class Json>
bool convert(const Json& j, DataValue& out, std::string& bad_path) {
  using V = typename Json::value_t;
  switch (j.type()) {
    case V::null: case V::discarded: case V::binary: out.kind = DataValue::Kind::Null; break;
    case V::boolean: out.kind = DataValue::Kind::Bool; out.boolean = j.template get<bool>(); break;
    case V::number_integer: out.kind = DataValue::Kind::Int; out.integer = j.template get<int64_t>(); break;
    case V::number_unsigned: {
      auto u = j.template get<uint64_t>();
      // integer is an int64_t: 9223372036854775807 fits, one more is refused instead of wrapping
      // to a negative number.
      if (u > uint64_t(std::numeric_limits<int64_t>::max())) {
        bad_path = "the number " + j.dump();
        return false;
      }
      out.kind = DataValue::Kind::Int;
      out.integer = int64_t(u);
      break;
    }
    case V::number_float:
      out.kind = DataValue::Kind::Float;
      out.real = j.template get<double>();
      // The comparison is negated so that NaN would fail as well; 1e39 is refused, 1e38 passes.
      if (!(std::fabs(out.real) <= std::numeric_limits<float>::max())) {
        bad_path = "the number " + j.dump();
        return false;
      }
      break;
    case V::string: out.kind = DataValue::Kind::String; out.text = j.template get<std::string>(); break;
    case V::array:
      out.kind = DataValue::Kind::Array;
      out.items.resize(j.size());
      for (std::size_t i = 0; i < j.size(); ++i)
        if (!convert(j[i], out.items[i], bad_path)) {
          bad_path = std::to_string(i) + "/" + bad_path;
          return false;
        }
      break;
    case V::object:
      out.kind = DataValue::Kind::Object;
      out.members.reserve(j.size());
      for (auto it = j.begin(); it != j.end(); ++it) {
        out.members.emplace_back(it.key(), DataValue{});
        if (!convert(it.value(), out.members.back().second, bad_path)) {
          bad_path = it.key() + "/" + bad_path;
          return false;
        }
      }
      break;
  }
  return true;
}

}  // namespace

bool parse_json_text(std::string_view text, DataValue& out, std::string& error) {
  if (auto deep = find_excess_nesting(text)) {
    error = place_of(text, *deep) + ": " + excess_nesting_text();
    return false;
  }
  try {
    // ordered_json keeps members in file order, which data files rely on.
    auto j = nlohmann::ordered_json::parse(text.begin(), text.end());
    // convert sets just the members its kind uses, so old contents must be cleared first. A syntax
    // error throws before this and leaves out as it was.
    out = DataValue{};
    std::string bad;
    if (!convert(j, out, bad)) {
      // The number's text holds no slash, so the last slash ends the path: for {"a":[1,1e39]} bad
      // is "a/1/the number 1e+39", which gives "at a/1: the number 1e+39". A bad number at the top
      // has no path.
      auto last = bad.rfind('/');
      error = (last == std::string::npos ? "" : "at " + bad.substr(0, last) + ": ") +
              (last == std::string::npos ? bad : bad.substr(last + 1)) +
              " is beyond the range of the game's numbers (about 3.4e38)";
      out = DataValue{};
      return false;
    }
    return true;
  } catch (const nlohmann::json::parse_error& e) {
    std::string what = e.what();
    // Drops the library's own prefix with its line and column, since place_of supplies the place.
    auto pos = what.find(": ", what.find("parse error"));
    // byte counts from 1 and place_of takes an offset from 0; a byte of 0 is kept from wrapping
    // around.
    error = place_of(text, e.byte > 0 ? e.byte - 1 : 0) + ": " +
            (pos != std::string::npos ? what.substr(pos + 2) : what);
    return false;
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
}

bool parse_json_file(const std::string& file, DataValue& out, std::string& error) {
  std::string text;
  if (!read_regular_file(file, text, error)) {
    error = "cannot be read (" + error + ")";
    return false;
  }
  return parse_json_text(text, out, error);
}

}  // namespace engine
