#pragma once
// Reads a Tiled JSON map (.tmj) and the external JSON tilesets (.tsj) it names.
#include <optional>
#include <string>

#include "engine/assets/tiled/diagnostic.h"
#include "engine/assets/tiled/map.h"

namespace engine::tiled {

struct LoadResult {
  // Absent when the file could not be read as a map at all. Present otherwise, even with errors:
  // what an error names is left out (an object with any wrong value, a layer whose data cannot be
  // read, a tileset, a property) or emptied (cells naming no tileset), and a mistyped optional
  // field of a layer or tileset takes its default. The rest is kept.
  std::optional<Map> map;
  Diagnostics diagnostics;

  bool ok() const { return map.has_value() && error_count() == 0; }
  int error_count() const;
  // Every diagnostic as one line each, for the log.
  std::string report() const;
};

// Never throws; every problem ends up in the diagnostics.
LoadResult load_map(const std::string& path);

}  // namespace engine::tiled
