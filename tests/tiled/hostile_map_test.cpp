// Maps no editor writes: absurd nesting, numbers beyond range, things that are not files. Each
// gives a diagnostic with its place; nothing crashes, hangs or converts blindly.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/tiled/load_map.h"

namespace engine::tiled {
namespace {

namespace fs = std::filesystem;

// Wraps the given layers in a plain 1 by 1 map, so that the diagnostic comes from the layers.
std::string map_with_layers(const std::string& layers) {
  return R"({"height": 1, "width": 1, "tileheight": 32, "tilewidth": 32, "infinite": false,
  "orientation": "orthogonal", "type": "map", "tilesets": [], "layers": [)" + layers + "]}";
}

// Each group costs two JSON levels, an object and its array. Forty groups therefore pass the
// 128-level JSON limit and reach the group limit of 32, while 20000 fail in the parser.
std::string nested_groups(int depth) {
  std::string s;
  for (int i = 0; i < depth; ++i) s += R"({"type": "group", "name": "g", "layers": [)";
  for (int i = 0; i < depth; ++i) s += "]}";
  return s;
}

// Fifty levels exceed the class limit of 32 but stay well under the JSON one.
std::string nested_class(int depth) {
  std::string value;
  for (int i = 0; i < depth; ++i) value += R"({"inner": )";
  value += "{}";
  for (int i = 0; i < depth; ++i) value += "}";
  return R"({"type": "objectgroup", "name": "things", "objects": [], "properties": [
    {"name": "deep", "type": "class", "propertytype": "Deep", "value": )" + value + "}]}";
}

struct HostileMap {
  const char* name;
  std::string text;  // empty: a FIFO stands in for the file
  const char* said;
};

TEST(TiledHostileMap, EachGivesAPlacedDiagnostic) {
  // mkdtemp overwrites the X's in place, so this must be a writable array.
  char tmpl[] = "/tmp/treadfire-hostile-map-XXXXXX";
  fs::path dir = mkdtemp(tmpl);
  // The two large numbers fail at different stages: 1e300 fits a double but not a float, while
  // 1e999 doesn't fit a double either.
  const HostileMap cases[] = {
      {"deep_json", map_with_layers(nested_groups(20000)), "arrays and objects nest deeper than 128 levels"},
      {"deep_groups", map_with_layers(nested_groups(40)), "groups nest deeper than 32 levels"},
      {"deep_class", map_with_layers(nested_class(50)), "classes nest deeper than 32 levels"},
      {"huge_opacity", map_with_layers(R"({"type": "objectgroup", "name": "x", "objects": [], "opacity": 1e300})"),
       "field \"opacity\": expected a number (at most 3.4e38 in size)"},
      {"beyond_double", map_with_layers(R"({"type": "objectgroup", "name": "x", "opacity": 1e999})"),
       "number overflow"},
      {"fifo", "", "not a regular file"},
  };
  for (const HostileMap& c : cases) {
    fs::path file = dir / (std::string(c.name) + ".tmj");
    // Opening a FIFO for reading normally blocks until a writer appears, and none does here, so a
    // loader that simply opened it would hang. For the other cases the temporary stream closes at
    // the end of its statement, so the text is on disk before the load.
    if (c.text.empty()) ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    else std::ofstream(file) << c.text;
    LoadResult r = load_map(file.string());
    EXPECT_NE(r.report().find(c.said), std::string::npos) << c.name << ":\n" << r.report();
    EXPECT_NE(r.report().find(file.string()), std::string::npos) << c.name << ":\n" << r.report();
  }
  LoadResult folder = load_map(dir.string());
  EXPECT_NE(folder.report().find("it is a folder"), std::string::npos) << folder.report();
  fs::remove_all(dir);
}

}  // namespace
}  // namespace engine::tiled
