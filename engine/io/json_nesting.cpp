/*
 * Scans JSON text for brackets nested too deep, using a counter instead of recursion, and turns a
 * byte offset into a line and column for messages.
 */
#include "engine/io/json_nesting.h"

namespace engine {

std::optional<std::size_t> find_excess_nesting(std::string_view text, int max_depth) {
  int depth = 0;
  bool in_string = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (in_string) {
      // Skips the escaped character, so \" does not end the string.
      if (c == '\\') ++i;
      else if (c == '"') in_string = false;
      continue;
    }
    if (c == '"') {
      in_string = true;
    } else if (c == '[' || c == '{') {
      if (++depth > max_depth) return i;
    } else if (c == ']' || c == '}') {
      // Stray closing brackets must not push depth below zero, or they would allow extra levels
      // later.
      if (depth > 0) --depth;
    }
  }
  return std::nullopt;
}

std::string place_of(std::string_view text, std::size_t byte) {
  std::size_t line = 1, column = 1;
  for (std::size_t i = 0; i < byte && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      // Columns count bytes, so a multi-byte UTF-8 character takes several.
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

std::string excess_nesting_text() {
  return "arrays and objects nest deeper than " + std::to_string(kMaxJsonNesting) + " levels";
}

}  // namespace engine
