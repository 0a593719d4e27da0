// treadfire_atlas: turns the sprite folder's SVG files into atlas pages and their index.
//   treadfire_atlas <sprite folder> <output folder> [--rsvg-convert PATH] [--jobs N]
//                   [--pixels-per-unit N] [--max-page N] [--border N]
#include <charconv>
#include <iostream>
#include <string>
#include <string_view>

#include "build_atlas.h"

namespace {

void usage() {
  std::cerr << "usage: treadfire_atlas <sprite folder> <output folder> [--rsvg-convert PATH]\n"
               "                       [--jobs N] [--pixels-per-unit N] [--max-page N] [--border N]\n";
}

// Accepts the text only if all of it is one whole number from low to high, both included. Empty
// text, "12x" and numbers too large for an int fail, and out then keeps its old value.
bool parse_int(std::string_view text, int low, int high, int& out) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < low || value > high) return false;
  out = value;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  atlas::AtlasOptions options;
  int positional = 0;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    // Takes the next argument and moves i past it, so that the loop does not read it again. If
    // none is left it gives empty text, which parse_int and the check on the program path both
    // refuse.
    auto value = [&]() -> std::string_view { return i + 1 < argc ? argv[++i] : ""; };
    bool ok = true;
    if (arg == "--rsvg-convert") {
      options.rsvg_convert = value();
      ok = !options.rsvg_convert.empty();
    } else if (arg == "--jobs") {
      ok = parse_int(value(), 1, 256, options.jobs);
    } else if (arg == "--pixels-per-unit") {
      ok = parse_int(value(), 1, 4096, options.pixels_per_unit);
    } else if (arg == "--max-page") {
      ok = parse_int(value(), 64, 16384, options.max_page_side);
    } else if (arg == "--border") {
      ok = parse_int(value(), 0, 64, options.border);
    } else if (arg.starts_with("--")) {
      // This test stands after the known options and before the folders, so a mistyped option is
      // refused instead of being taken for a folder.
      ok = false;
    } else if (positional == 0) {
      options.source = arg, ++positional;
    } else if (positional == 1) {
      options.output = arg, ++positional;
    } else {
      ok = false;
    }
    if (!ok) {
      std::cerr << "treadfire_atlas: bad argument '" << arg << "'\n";
      usage();
      return 2;
    }
  }
  if (positional != 2) {
    usage();
    return 2;
  }
  // The exit status is 0 for success, 1 for a failed build and 2 for a bad command line.
  return atlas::build_atlas(options) ? 0 : 1;
}
