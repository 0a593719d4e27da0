#pragma once
// A guard for JSON text from files: the JSON library's printer, and every reader that walks a
// parsed tree by recursion, would overflow the stack on absurdly deep nesting. The text is
// scanned for it before it is parsed.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Far beyond what any data file of the game needs (a map nests about ten levels).
constexpr int kMaxJsonNesting = 128;

// The byte offset of the first '[' or '{' (outside strings) that opens level max_depth + 1, or
// nothing when the text stays within max_depth levels.
std::optional<std::size_t> find_excess_nesting(std::string_view text, int max_depth = kMaxJsonNesting);

// "line L, column C" of a byte offset, counted from 1.
std::string place_of(std::string_view text, std::size_t byte);

// "arrays and objects nest deeper than 128 levels", for messages.
std::string excess_nesting_text();

}  // namespace engine
