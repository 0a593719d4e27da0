/*
 * Builds the sorted list of a map's tilesets and answers which gids they cover. Each entry of the
 * map's array is read either in place or from the JSON file it names, and both ways end in the
 * same body reader. An entry that fails is reported and dropped, but its first gid is kept where
 * known, so that cells using it are not reported again. Sorting comes last, followed by a check
 * that neighbouring gid ranges do not overlap.
 */
#include "engine/assets/tiled/read_tilesets.h"

#include <algorithm>
#include <array>

#include "engine/assets/tiled/json_file.h"
#include "engine/assets/tiled/read_properties.h"

namespace engine::tiled::detail {
namespace {

// Matched by exact, case-sensitive spelling. The array's size is written out, so a new row needs
// the 10 raised as well.
constexpr std::array<std::pair<std::string_view, ObjectAlignment>, 10> kAlignments = {{
    {"unspecified", ObjectAlignment::Unspecified},
    {"topleft", ObjectAlignment::TopLeft},
    {"top", ObjectAlignment::Top},
    {"topright", ObjectAlignment::TopRight},
    {"left", ObjectAlignment::Left},
    {"center", ObjectAlignment::Center},
    {"right", ObjectAlignment::Right},
    {"bottomleft", ObjectAlignment::BottomLeft},
    {"bottom", ObjectAlignment::Bottom},
    {"bottomright", ObjectAlignment::BottomRight},
}};

// The size test guards the subtraction, which would wrap round for a string shorter than its tail
// and make substr throw.
bool ends_with(std::string_view s, std::string_view tail) {
  return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// Two Fields wrap the same entry: the first names it by its position in the array, the second by
// its id once that is known, so later messages point at the tile as the editor numbers it. Null
// drops this one tile, not the tileset.
std::optional<Tile> read_tile(const Json& entry, Reporter& report, const std::string& tileset_place,
                              std::size_t position) {
  Fields fields(entry, report,
                join_place(tileset_place, "tiles entry " + std::to_string(position)));
  if (!entry.is_object()) {
    report.error(fields.place(), "expected an object, found " + describe(entry));
    return std::nullopt;
  }
  std::optional<int> id = fields.integer_at_least("id", 0);
  if (!id) return std::nullopt;
  Fields tile_fields(entry, report, join_place(tileset_place, "tile " + std::to_string(*id)));
  Tile tile;
  tile.id = *id;
  tile.class_name = read_class_name(tile_fields);
  tile.properties = read_properties(entry, report, tile_fields.place());
  // Relative to the file being reported on: an external tileset's images are found from the
  // tileset's own folder, not the map's.
  if (auto image = tile_fields.string("image", ""); !image.empty())
    tile.image = resolve_path(report.file(), image);
  tile.image_width = tile_fields.integer("imagewidth", 0);
  tile.image_height = tile_fields.integer("imageheight", 0);
  return tile;
}

// The fields a tileset has wherever it is saved. Its place is its name once that is known.
std::optional<Tileset> read_tileset_body(const Json& body, Reporter& report,
                                         const std::string& unnamed_place) {
  Fields fields(body, report, unnamed_place);
  Tileset tileset;
  tileset.name = fields.string("name", "");
  Fields named(body, report,
               tileset.name.empty() ? unnamed_place : "tileset " + in_quotes(tileset.name));
  auto tile_width = named.integer_at_least("tilewidth", 1);
  auto tile_height = named.integer_at_least("tileheight", 1);
  auto tile_count = named.integer_at_least("tilecount", 0);
  auto columns = named.integer_at_least("columns", 0);
  // Tested only after all four are read, so one load reports every bad size or count instead of
  // the first alone.
  if (!tile_width || !tile_height || !tile_count || !columns) return std::nullopt;
  tileset.tile_width = *tile_width;
  tileset.tile_height = *tile_height;
  tileset.tile_count = *tile_count;
  tileset.columns = *columns;
  tileset.margin = named.integer("margin", 0);
  tileset.spacing = named.integer("spacing", 0);
  if (auto image = named.string("image", ""); !image.empty())
    tileset.image = resolve_path(report.file(), image);
  tileset.image_width = named.integer("imagewidth", 0);
  tileset.image_height = named.integer("imageheight", 0);
  std::string alignment = named.string("objectalignment", "unspecified");
  auto found = std::find_if(kAlignments.begin(), kAlignments.end(),
                            [&](const auto& a) { return a.first == alignment; });
  // An unknown name is reported, but the tileset is kept with the alignment it was constructed
  // with.
  if (found != kAlignments.end()) tileset.object_alignment = found->second;
  else named.reject("objectalignment", "unspecified, topleft, top, topright, left, center, "
                                        "right, bottomleft, bottom or bottomright");
  tileset.properties = read_properties(body, report, named.place());
  if (const Json* tiles = named.array("tiles", false)) {
    for (std::size_t i = 0; i < tiles->size(); ++i)
      if (auto tile = read_tile((*tiles)[i], report, named.place(), i))
        tileset.tiles.push_back(std::move(*tile));
    // Ordered by id whatever the file's order. Ids can have gaps and bad entries are left out, so
    // a tile's index here is not its id.
    std::sort(tileset.tiles.begin(), tileset.tiles.end(),
              [](const Tile& a, const Tile& b) { return a.id < b.id; });
  }
  return tileset;
}

// Problems in reaching the file are reported on the map's entry, through its "source" field. Once
// the text is read, a second reporter with the tileset's path takes over, writing to the same
// output, so messages name the file that needs the change.
std::optional<Tileset> read_external(Fields& entry, const std::string& map_path,
                                     const std::string& source) {
  Reporter& map_report = entry.report();
  // Told by the extension before the file is opened, so the message can say how to save it instead
  // of giving a JSON syntax error.
  if (ends_with(source, ".tsx") || ends_with(source, ".xml")) {
    entry.fail("source", "the external tileset " + in_quotes(source) +
                             " is saved as XML; save it as a JSON tileset (.tsj) in Tiled");
    return std::nullopt;
  }
  std::string path = resolve_path(map_path, source);
  std::string why;
  std::optional<std::string> text = read_file_text(path, why);
  if (!text) {
    entry.fail("source", "cannot open the external tileset " + in_quotes(path) + " (" + why + ")");
    return std::nullopt;
  }
  Reporter report(path, map_report.out());
  std::optional<Json> body = parse_json(*text, report);
  if (!body) return std::nullopt;
  if (!body->is_object()) {
    report.error("", "expected a tileset (a JSON object), found " + describe(*body));
    return std::nullopt;
  }
  Fields fields(*body, report, "tileset");
  // A file without a type passes, since the default is the expected value; only a different type,
  // such as a map's, is turned away.
  if (std::string type = fields.string("type", "tileset"); type != "tileset") {
    fields.reject("type", "\"tileset\"");
    return std::nullopt;
  }
  std::optional<Tileset> tileset = read_tileset_body(*body, report, "tileset");
  if (tileset) tileset->source = path;
  return tileset;
}

// Sets first_gid as soon as it is known to be valid, even if the rest of the entry then fails. The
// caller needs it to mark the range as unread.
std::optional<Tileset> read_entry(const Json& entry, Reporter& report, const std::string& map_path,
                                  std::size_t position, std::uint32_t& first_gid) {
  Fields fields(entry, report, "tileset " + std::to_string(position));
  if (!entry.is_object()) {
    report.error(fields.place(), "expected an object, found " + describe(entry));
    return std::nullopt;
  }
  std::optional<int> first = fields.integer_at_least("firstgid", 1);
  if (!first) return std::nullopt;
  first_gid = static_cast<std::uint32_t>(*first);
  std::optional<Tileset> tileset;
  if (fields.has("source")) {
    if (std::optional<std::string> source = fields.string("source"))
      tileset = read_external(fields, map_path, *source);
  } else {
    tileset = read_tileset_body(entry, report, fields.place());
  }
  // The first gid comes from the map's entry even for an external tileset, because the map decides
  // where the tileset's gids begin.
  if (tileset) tileset->first_gid = first_gid;
  return tileset;
}

// Both ends are included: first gid 1 with 4 gids gives "1 to 4". An empty tileset has no last
// gid, so coverage() skips it, and the overlap check cannot pick one as the earlier tileset
// because the list is sorted.
std::string gid_range(const Tileset& t) {
  return std::to_string(t.first_gid) + " to " + std::to_string(t.first_gid + t.gid_count() - 1);
}

}  // namespace

// The owner is the tileset with the highest first gid not above this one. Say tilesets at 1 and 10
// were read and one at 5 was not: gid 7 falls to the unread one and is accepted, while gid 12
// belongs to the one at 10, whose own range decides.
bool TilesetList::accepts(std::uint32_t gid) const {
  if (gid == 0) return true;
  const Tileset* owner = nullptr;
  for (const Tileset& t : tilesets)
    if (t.first_gid <= gid && (!owner || t.first_gid > owner->first_gid)) owner = &t;
  for (std::uint32_t unread : unread_first_gids)
    if (unread <= gid && (!owner || unread > owner->first_gid)) return true;
  return owner && owner->contains(gid);
}

std::string TilesetList::coverage() const {
  std::string text;
  for (const Tileset& t : tilesets) {
    if (t.gid_count() == 0) continue;
    text += (text.empty() ? "from " : ", ") + gid_range(t) + " (" + t.name + ")";
  }
  return text.empty() ? "from a tileset, but the map has none" : text;
}

TilesetList read_tilesets(Fields& map_fields, const std::string& map_path) {
  TilesetList list;
  const Json* entries = map_fields.array("tilesets", false);
  if (!entries) return list;
  for (std::size_t i = 0; i < entries->size(); ++i) {
    // Starts at 0 for each entry. Still 0 after a failure means the entry had no valid first gid,
    // so there is no range to record as unread.
    std::uint32_t first_gid = 0;
    if (auto t = read_entry((*entries)[i], map_fields.report(), map_path, i, first_gid))
      list.tilesets.push_back(std::move(*t));
    else if (first_gid > 0)
      list.unread_first_gids.push_back(first_gid);
  }
  // Must precede the overlap check, which compares neighbours only and takes the earlier one to
  // start first.
  std::sort(list.tilesets.begin(), list.tilesets.end(),
            [](const Tileset& a, const Tileset& b) { return a.first_gid < b.first_gid; });
  for (std::size_t i = 0; i + 1 < list.tilesets.size(); ++i) {
    const Tileset &a = list.tilesets[i], &b = list.tilesets[i + 1];
    // The left side is the first gid after tileset a. If a starts at 1 with 4 gids, b may start at
    // 5, but 4 is reported. Both stay in the list either way.
    if (a.first_gid + a.gid_count() > b.first_gid)
      map_fields.report().error("tileset " + in_quotes(b.name),
                                "its first gid " + std::to_string(b.first_gid) +
                                    " lies inside tileset " + in_quotes(a.name) + " (gids " +
                                    gid_range(a) + ")");
  }
  return list;
}

}  // namespace engine::tiled::detail
