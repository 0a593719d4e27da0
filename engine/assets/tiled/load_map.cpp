/*
 * Loads a map file into a Map together with the diagnostics met on the way. read_map goes from
 * text to JSON to the basic fields, then to properties, tilesets and layers, and finally runs
 * checks over the whole map. An unreadable file, bad syntax or an unusable size ends the load
 * without a map; a problem such as a bad origin is only reported, so a returned map can still come
 * with errors. load_map wraps this and turns exceptions into an error diagnostic.
 */
#include "engine/assets/tiled/load_map.h"

#include <cstdio>
#include <map>

#include "engine/assets/tiled/collision.h"
#include "engine/assets/tiled/json_file.h"
#include "engine/assets/tiled/read_layers.h"
#include "engine/assets/tiled/read_properties.h"
#include "engine/assets/tiled/read_tilesets.h"

namespace engine::tiled {
namespace {

using detail::Fields;
using detail::Json;
using detail::in_quotes;
using detail::Reporter;

std::string object_place(const ObjectLayer& layer, const Object& object) {
  return "layer " + in_quotes(layer.name) + ", object " + std::to_string(object.id) +
         (object.name.empty() ? "" : " " + in_quotes(object.name));
}

// Ids name objects in "object" properties, so two objects sharing one are a trap.
void check_object_ids(const Map& map, Reporter& report) {
  std::map<int, const Object*> seen;
  for (const ObjectLayer& layer : map.object_layers)
    for (const Object& object : layer.objects) {
      // emplace keeps the first object under an id, so the warning names the later one.
      auto [it, fresh] = seen.emplace(object.id, &object);
      if (!fresh)
        report.warning(object_place(layer, object),
                       "the id is also used by another object; ids must be unique");
    }
  // Needs a second pass: a property may name an object in a later layer, so all ids must be
  // collected first.
  for (const ObjectLayer& layer : map.object_layers)
    for (const Object& object : layer.objects)
      for (const Property& p : object.properties) {
        const ObjectRef* ref = std::get_if<ObjectRef>(&p.value);
        // Id 0 stands for no object and is passed over.
        if (ref && ref->id != 0 && !seen.count(ref->id))
          report.warning(object_place(layer, object) + ", property " + in_quotes(p.name),
                         "names object " + std::to_string(ref->id) +
                             ", which the map does not hold (or which was left out)");
      }
}

// "origin": "X,Y", whole tiles on the map's grid, 0 to width and 0 to height.
void read_origin(Map& map, Reporter& report) {
  const Property* p = map.properties.find("origin");
  if (!p) return;
  const std::string place = "map property \"origin\"";
  const std::string expected = "expected \"X,Y\": whole tiles with X in 0 to " + std::to_string(map.width) +
                               " and Y in 0 to " + std::to_string(map.height) + " (the grid corner at world 0,0)";
  const std::string* text = p->type() == PropertyType::String ? &std::get<std::string>(p->value) : nullptr;
  int x = 0, y = 0, used = 0;
  // %n stores how many characters were consumed and is not counted in the result, so 2 means both
  // numbers were read. Comparing that count with the length refuses trailing text: "3,4x" stops
  // after 3 of 4 characters, while "3 , 4 " passes.
  if (!text || std::sscanf(text->c_str(), " %d , %d %n", &x, &y, &used) != 2 || std::size_t(used) != text->size()) {
    report.error(place, expected + (text ? ", found \"" + *text + "\"" : ", found a non-string value"));
    return;
  }
  // The upper limits are inclusive because the origin is a grid corner, not a cell: a map 20 tiles
  // wide has corners 0 to 20.
  if (x < 0 || y < 0 || x > map.width || y > map.height) {
    report.error(place, "\"" + *text + "\" lies off the map; " + expected);
    return;
  }
  map.origin_column = x;
  map.origin_row = y;
}

std::optional<Map> read_map(const std::string& path, Diagnostics& out) {
  Reporter report(path, out);
  std::string why;
  std::optional<std::string> text = detail::read_file_text(path, why);
  if (!text) {
    report.error("", "cannot open the map (" + why + ")");
    return std::nullopt;
  }
  std::optional<Json> root = detail::parse_json(*text, report);
  if (!root) return std::nullopt;
  if (!root->is_object()) {
    report.error("", "expected a Tiled map (a JSON object), found " + detail::describe(*root));
    return std::nullopt;
  }
  Fields fields(*root, report, "");
  // Here and in the next two tests an absent field takes the supported value, so only an explicit
  // different one stops the load. A value of the wrong type is reported but also falls back, and
  // reading goes on.
  if (std::string type = fields.string("type", "map"); type != "map") {
    fields.reject("type", "\"map\" (a Tiled map saved as JSON)");
    return std::nullopt;
  }
  if (fields.boolean("infinite", false)) {
    fields.fail("infinite", "infinite maps are not supported; in Tiled's Map Properties turn "
                            "Infinite off");
    return std::nullopt;
  }
  if (std::string orientation = fields.string("orientation", "orthogonal");
      orientation != "orthogonal") {
    fields.reject("orientation", "\"orthogonal\" (the only orientation levels use)");
    return std::nullopt;
  }
  // All five are read before any is tested, so one load reports every bad one.
  auto width = fields.integer_at_least("width", 1);
  auto height = fields.integer_at_least("height", 1);
  auto tile_width = fields.integer_at_least("tilewidth", 1);
  auto tile_height = fields.integer_at_least("tileheight", 1);
  const Json* layers = fields.array("layers", true);
  if (!width || !height || !tile_width || !tile_height || !layers) return std::nullopt;

  Map map;
  map.path = path;
  map.width = *width;
  map.height = *height;
  map.tile_width = *tile_width;
  map.tile_height = *tile_height;
  map.properties = detail::read_properties(*root, report, "map");
  // Needs the size and the properties set above, since it checks the origin against width and
  // height.
  read_origin(map, report);
  detail::TilesetList tilesets = detail::read_tilesets(fields, path);
  // Copied, not moved, because the layer reader below still uses the list.
  map.tilesets = tilesets.tilesets;
  detail::LayerContext context{report, tilesets, map};
  detail::read_layers(*layers, context);
  // Both closing checks walk the map's layers, so they must follow read_layers.
  check_object_ids(map, report);
  for (Diagnostic& d : check_collision_marks(map)) out.push_back(std::move(d));
  return map;
}

}  // namespace

int LoadResult::error_count() const {
  int n = 0;
  // The comparison adds 1 for an error and 0 for a warning.
  for (const Diagnostic& d : diagnostics) n += d.severity == Severity::Error;
  return n;
}

std::string LoadResult::report() const {
  std::string text;
  for (const Diagnostic& d : diagnostics) text += d.text() + "\n";
  return text;
}

LoadResult load_map(const std::string& path) {
  LoadResult result;
  try {
    // Diagnostics go straight into the result, so those collected before an exception are kept.
    result.map = read_map(path, result.diagnostics);
  } catch (const std::exception& e) {
    result.map.reset();
    result.diagnostics.push_back(
        {Severity::Error, path, "", std::string("could not be read: ") + e.what()});
  } catch (...) {
    result.map.reset();
    result.diagnostics.push_back({Severity::Error, path, "", "could not be read"});
  }
  return result;
}

}  // namespace engine::tiled
