#include "engine/io/float_text.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace engine {

std::string shortest_float_text(float value) {
  char text[48];
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
  auto [end, error] = std::to_chars(text, text + sizeof text, value);
  return error == std::errc() ? std::string(text, end) : "0";
#else
  // Standard libraries without floating-point to_chars (the browser build's): the fewest
  // significant digits that still read back exactly.
  for (int digits = 1; digits <= 9; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, double(value));
    if (std::strtof(text, nullptr) == value) break;
  }
  return text;
#endif
}

}  // namespace engine
