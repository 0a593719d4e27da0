/*
 * Turns one JSON entry into an Object, or reports why it cannot and returns nothing. Once the id
 * is known and templates are ruled out, wrong values are collected instead of ending the read at
 * the first, so one load can show several of them. The kind is settled before any tile is looked
 * up, since only tile objects take a class or size from a tileset. The position check comes last
 * because it needs the finished kind, size, points and coordinates.
 */
#include "engine/assets/tiled/read_object.h"

#include <cmath>
#include <limits>

#include "engine/assets/tiled/read_properties.h"
#include "engine/assets/tiled/world_space.h"

namespace engine::tiled::detail {
namespace {

std::string format_number(float v) {
  std::string s = std::to_string(v);
  s.erase(s.find_last_not_of('0') + 1);
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

std::string format_point(Vec2 p) {
  return "(" + format_number(p.x) + ", " + format_number(p.y) + ")";
}

// One bad point empties the whole list, as a line missing a point would be another shape. The
// failure is recorded in fields, which makes read_object drop the object.
std::vector<Vec2> read_points(Fields& fields, const Json& list, std::string_view field) {
  std::vector<Vec2> points;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const Json& p = list[i];
    // The size is compared as a double before the value is taken as a float, because converting a
    // number beyond float's range is undefined.
    auto coordinate = [&](const char* axis) {
      return p.contains(axis) && p[axis].is_number() &&
             std::fabs(p[axis].get<double>()) <= double(std::numeric_limits<float>::max());
    };
    // is_object is tested first, so the axes are only looked up in an object.
    if (!p.is_object() || !coordinate("x") || !coordinate("y")) {
      fields.fail(field, "point " + std::to_string(i) + " is " + describe(p) +
                             "; expected an object with numbers x and y (at most 3.4e38 in size)");
      return {};
    }
    points.push_back({p["x"].get<float>(), p["y"].get<float>()});
  }
  return points;
}

// The kind from the fields Tiled sets: "point" or "ellipse" true, a "polyline" or "polygon"
// array, or a "gid". A text object reads as the rectangle it occupies.
ObjectKind read_kind(Fields& fields, Object& object) {
  // The first match wins: an entry with both a polygon and a gid reads as a polygon, and its gid
  // is ignored.
  if (fields.boolean("point", false)) return ObjectKind::Point;
  if (fields.boolean("ellipse", false)) return ObjectKind::Ellipse;
  for (auto [field, kind] : {std::pair{"polyline", ObjectKind::Polyline},
                             std::pair{"polygon", ObjectKind::Polygon}}) {
    if (const Json* list = fields.array(field, false)) {
      object.points = read_points(fields, *list, field);
      return kind;
    }
  }
  if (fields.has("gid")) return ObjectKind::Tile;
  return ObjectKind::Rectangle;
}

// Needs a "gid" field to be present, as read_kind has made sure, because the pointer from find is
// used without a null test.
void read_tile(Fields& fields, Object& object, const TilesetList& tilesets) {
  const Json* gid = fields.find("gid");
  // The range is tested on 64 bits before narrowing; otherwise 4294967297 would turn into gid 1.
  if (!gid->is_number_unsigned() || gid->get<std::uint64_t>() > 0xFFFFFFFFu) {
    fields.reject("gid", "a gid, an integer from 1 to 4294967295");
    return;
  }
  object.tile = split_gid(static_cast<std::uint32_t>(gid->get<std::uint64_t>()));
  // In a layer gid 0 is an empty cell, but a tile object has to show a tile, so 0 is refused
  // separately.
  if (object.tile.gid == 0 || !tilesets.accepts(object.tile.gid)) {
    fields.fail("gid", "gid " + std::to_string(object.tile.gid) +
                           " is beyond every tileset; expected a gid " + tilesets.coverage());
    return;
  }
  for (const Tileset& t : tilesets.tilesets) {
    if (!t.contains(object.tile.gid)) continue;
    const Tile* tile = t.tile(int(object.tile.gid - t.first_gid));
    // As in Tiled, an object without a class of its own shows its tile's.
    if (object.class_name.empty() && tile) object.class_name = tile->class_name;
    // Tiled saves a tile object's size; a hand-written one without it takes its tile's.
    if (object.width > 0 || object.height > 0) return;
    // A tile may be listed only for its class or properties, with an image width of 0; it then has
    // the size all the tileset's tiles share.
    bool own_image = tile && tile->image_width > 0;
    object.width = float(own_image ? tile->image_width : t.tile_width);
    object.height = float(own_image ? tile->image_height : t.tile_height);
  }
}

// Reports and returns false when the object's anchor, or a point of its line, is off the map.
bool check_inside(Fields& fields, const Object& object, const ObjectLayer& layer,
                  const Map& map) {
  WorldSpace space(map, layer);
  std::vector<Vec2> world = space.points(object);
  // An object without points of its own is tested at its position alone.
  if (world.empty()) world.push_back(space.position(object));
  // The limits in the message move with the origin: a map 20 tiles wide with a shift of 5 expects
  // x from -5 to 15.
  const int shift_x = int(space.origin_shift().x), shift_y = int(space.origin_shift().y);
  for (Vec2 p : world) {
    if (space.contains(p)) continue;
    std::string what = object.kind == ObjectKind::Polyline || object.kind == ObjectKind::Polygon
                           ? "a point of the " + std::string(to_string(object.kind))
                           : "its position";
    fields.report().error(
        fields.place(), what + " " + format_point(p) + " in world units lies outside the map; " +
                            "expected x in " + std::to_string(-shift_x) + " to " + std::to_string(map.width - shift_x) +
                            " and y in " + std::to_string(-shift_y) + " to " + std::to_string(map.height - shift_y) +
                            " (saved x, y: " +
                            format_point({object.x, object.y}) + " pixels)");
    // Stops at the first point outside, so a line far off the map gives one error.
    return false;
  }
  return true;
}

}  // namespace

std::optional<Object> read_object(const Json& entry, std::size_t position,
                                  const ObjectLayer& layer, const std::string& layer_place,
                                  LayerContext& context) {
  Reporter& report = context.report;
  std::string unnamed = join_place(layer_place, "objects entry " + std::to_string(position));
  if (!entry.is_object()) {
    report.error(unnamed, "expected an object, found " + describe(entry));
    return std::nullopt;
  }
  Fields first(entry, report, unnamed);
  std::optional<int> id = first.integer("id");
  std::string name = first.string("name", "");
  // Tested after the name is read, so a missing id does not hide a wrong name.
  if (!id) return std::nullopt;
  std::string place = join_place(layer_place, "object " + std::to_string(*id) +
                                                  (name.empty() ? "" : " " + in_quotes(name)));
  Fields fields(entry, report, place);
  // Checked before the other fields, so an object made from a template gets this one report and
  // not one for each value it leaves to the template.
  if (fields.has("template")) {
    fields.fail("template", "object templates are not read; detach the template in Tiled "
                            "(Detach Template) so the object saves all its values");
    return std::nullopt;
  }
  Object object;
  object.id = *id;
  object.name = std::move(name);
  // Must be set before read_tile, which fills in the tile's class only when this is empty.
  object.class_name = read_class_name(fields);
  std::optional<double> x = fields.number("x"), y = fields.number("y");
  object.width = float(fields.number("width", 0));
  object.height = float(fields.number("height", 0));
  object.rotation = float(fields.number("rotation", 0));
  object.visible = fields.boolean("visible", true);
  object.kind = read_kind(fields, object);
  object.properties = read_properties(entry, report, place);
  if (object.width < 0) fields.reject("width", "a size of 0 or more");
  if (object.height < 0) fields.reject("height", "a size of 0 or more");
  if (object.kind == ObjectKind::Tile) read_tile(fields, object, context.tilesets);
  // Every field has been read by now, so one bad value costs the object without hiding the others.
  // x and y must both be present before they are dereferenced below.
  if (!x || !y || fields.failed()) return std::nullopt;
  object.x = float(*x);
  object.y = float(*y);
  if (!check_inside(fields, object, layer, context.map)) return std::nullopt;
  return object;
}

}  // namespace engine::tiled::detail
