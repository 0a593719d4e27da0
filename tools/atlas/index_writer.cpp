/*
 * Lays out the outer JSON by hand and lets the library dump the keys and inner values, which
 * controls the line breaks while names are still escaped. The sprites are walked once in the
 * caller's order; on the way, numbered names are collected under their base name, and these lists
 * become the sequences at the end.
 */
#include "index_writer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "sprite_source.h"

namespace atlas {

namespace {

// World sizes and pivots are short decimals; rounding keeps float noise out of the file.
double tidy(double v) { return std::round(v * 1e6) / 1e6; }

}  // namespace

// One entry per line, so that a change to one sprite is a one-line difference.
std::string index_json(const IndexData& data) {
  using nlohmann::json;
  std::string out = "{\n";
  out += " \"format\": 1,\n";
  out += " \"pixels_per_unit\": " + std::to_string(data.pixels_per_unit) + ",\n";
  out += " \"border\": " + std::to_string(data.border) + ",\n";

  out += " \"pages\": [";
  for (std::size_t i = 0; i < data.pages.size(); ++i) {
    const IndexPage& p = data.pages[i];
    json page = {{"file", p.file}, {"width", p.size.width}, {"height", p.size.height}};
    // The separator goes in front of every entry but the first, as JSON allows no comma after the
    // last.
    out += (i ? ",\n  " : "\n  ") + page.dump();
  }
  out += "\n ],\n";

  std::map<std::string, std::vector<std::pair<int, std::string>>> numbered;
  out += " \"sprites\": {";
  for (std::size_t i = 0; i < data.sprites.size(); ++i) {
    const IndexedSprite& s = data.sprites[i];
    // As a double it keeps the divisions below from being cut to whole numbers: 100 pixels at 80
    // per unit give 1.25.
    const double ppu = data.pixels_per_unit;
    json entry = {
        {"page", s.page},
        {"rect", {s.x, s.y, s.meta.width, s.meta.height}},
        {"pivot", {tidy(s.meta.pivot_x), tidy(s.meta.pivot_y)}},
        {"size", {tidy(s.meta.width / ppu), tidy(s.meta.height / ppu)}},
        {"wrap", wrap_name(s.meta.wrap)},
    };
    if (s.meta.has_slice()) {
      entry["slice"] = {s.meta.slice[0], s.meta.slice[1], s.meta.slice[2], s.meta.slice[3]};
    }
    out += (i ? ",\n  " : "\n  ") + json(s.resource_path).dump() + ": " + entry.dump();
    std::string base;
    int number = 0;
    if (split_numbered_name(s.resource_path, base, number)) {
      numbered[base].emplace_back(number, s.resource_path);
    }
  }
  out += "\n },\n";

  out += " \"sequences\": {";
  bool first = true;
  for (auto& [base, members] : numbered) {
    // The pairs compare by number first, so frame 10 follows frame 2, where sorting the paths as
    // text could put it before.
    std::sort(members.begin(), members.end());
    json list = json::array();
    for (const auto& m : members) list.push_back(m.second);
    out += (first ? "\n  " : ",\n  ") + json(base).dump() + ": " + list.dump();
    first = false;
  }
  out += "\n }\n}\n";
  return out;
}

}  // namespace atlas
