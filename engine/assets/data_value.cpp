#include "engine/assets/data_value.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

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

template <class Json>
void convert(const Json& j, DataValue& out) {
  using V = typename Json::value_t;
  switch (j.type()) {
    case V::null: case V::discarded: case V::binary: out.kind = DataValue::Kind::Null; break;
    case V::boolean: out.kind = DataValue::Kind::Bool; out.boolean = j.template get<bool>(); break;
    case V::number_integer: out.kind = DataValue::Kind::Int; out.integer = j.template get<int64_t>(); break;
    case V::number_unsigned: out.kind = DataValue::Kind::Int; out.integer = int64_t(j.template get<uint64_t>()); break;
    case V::number_float: out.kind = DataValue::Kind::Float; out.real = j.template get<double>(); break;
    case V::string: out.kind = DataValue::Kind::String; out.text = j.template get<std::string>(); break;
    case V::array:
      out.kind = DataValue::Kind::Array;
      out.items.resize(j.size());
      for (std::size_t i = 0; i < j.size(); ++i) convert(j[i], out.items[i]);
      break;
    case V::object:
      out.kind = DataValue::Kind::Object;
      out.members.reserve(j.size());
      for (auto it = j.begin(); it != j.end(); ++it) {
        out.members.emplace_back(it.key(), DataValue{});
        convert(it.value(), out.members.back().second);
      }
      break;
  }
}

// nlohmann reports a byte offset; people want a line and a column.
std::string locate(std::string_view text, std::size_t byte) {
  std::size_t line = 1, col = 1;
  for (std::size_t i = 0; i < byte && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      col = 1;
    } else {
      ++col;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(col);
}

}  // namespace

bool parse_json_text(std::string_view text, DataValue& out, std::string& error) {
  try {
    // ordered_json keeps members in file order, which data files rely on.
    auto j = nlohmann::ordered_json::parse(text.begin(), text.end());
    out = DataValue{};
    convert(j, out);
    return true;
  } catch (const nlohmann::json::parse_error& e) {
    std::string what = e.what();
    auto pos = what.find(": ", what.find("parse error"));
    error = locate(text, e.byte > 0 ? e.byte - 1 : 0) + ": " +
            (pos != std::string::npos ? what.substr(pos + 2) : what);
    return false;
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
}

bool parse_json_file(const std::string& file, DataValue& out, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot be opened";
    return false;
  }
  std::ostringstream buffer;
  buffer << in.rdbuf();
  return parse_json_text(buffer.str(), out, error);
}

}  // namespace engine
