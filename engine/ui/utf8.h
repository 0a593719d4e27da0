#pragma once
// Just enough UTF-8 for editing and breaking text: code point boundaries and counts.
#include <cstddef>
#include <string_view>

namespace engine {

inline bool utf8_is_continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Code points in s (a broken byte counts as one).
inline std::size_t utf8_length(std::string_view s) {
  std::size_t n = 0;
  for (char c : s)
    if (!utf8_is_continuation(c)) ++n;
  return n;
}

// The byte offset after the code point starting at i (i < size).
inline std::size_t utf8_next(std::string_view s, std::size_t i) {
  if (i >= s.size()) return s.size();
  ++i;
  while (i < s.size() && utf8_is_continuation(s[i])) ++i;
  return i;
}

// The byte offset of the code point before i (i > 0).
inline std::size_t utf8_prev(std::string_view s, std::size_t i) {
  if (i == 0) return 0;
  --i;
  while (i > 0 && utf8_is_continuation(s[i])) --i;
  return i;
}

// The byte offset of the first code points of s, at most count of them.
inline std::size_t utf8_prefix_bytes(std::string_view s, std::size_t count) {
  std::size_t i = 0;
  while (count > 0 && i < s.size()) {
    i = utf8_next(s, i);
    --count;
  }
  return i;
}

}  // namespace engine
