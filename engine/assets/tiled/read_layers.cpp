/*
 * Walks the layers array depth first and appends tile and object layers to the context's map. Each
 * group hands its name, visibility, opacity and offset down, and the layers inside combine them
 * with their own, so the map ends up with flat lists and no groups. The running index in the
 * context is shared by the whole recursion and keeps the order between the two kinds of layer. A
 * layer that cannot be read is skipped before it takes an index, and its siblings are still read.
 */
#include "engine/assets/tiled/read_layers.h"

#include "engine/assets/tiled/read_object.h"
#include "engine/assets/tiled/read_properties.h"
#include "engine/assets/tiled/read_tile_data.h"

namespace engine::tiled::detail {
namespace {

// Tiled's editor nests groups a few levels at most; the reader recurses into each.
constexpr int kMaxGroupNesting = 32;

// What a group passes to the layers inside it.
struct Group {
  std::string path;  // "" at the top, else the groups' names joined with "/" and a final "/"
  bool visible = true;
  float opacity = 1;
  Vec2 offset;
  int depth = 0;
};

// What both kinds of layer share, already combined with the enclosing groups' values, apart from
// the properties.
struct Common {
  std::string name;
  bool visible;
  float opacity;
  Vec2 offset;
  Properties properties;
};

Common read_common(Fields& fields, const Json& entry, const Group& group,
                   const std::string& own_name) {
  Common c;
  c.name = group.path + own_name;
  c.properties = read_properties(entry, fields.report(), fields.place());
  // The field is read before the group's flag is tested, so it is looked at even inside a hidden
  // group.
  c.visible = fields.boolean("visible", true) && group.visible;
  // A layer at 0.5 in a group at 0.5 ends up at 0.25.
  c.opacity = float(fields.number("opacity", 1)) * group.opacity;
  c.offset = group.offset + Vec2{float(fields.number("offsetx", 0)),
                                 float(fields.number("offsety", 0))};
  return c;
}

// Empties the cells no tileset accepts, flips included, but reports them in a single error that
// names the first one in row order. One wrong tileset could otherwise fill the log with a line per
// cell.
void check_gids(TileLayer& layer, Fields& fields, const TilesetList& tilesets) {
  int bad = 0;
  std::string first;
  for (int y = 0; y < layer.height; ++y)
    for (int x = 0; x < layer.width; ++x) {
      Cell& cell = layer.cells[std::size_t(y) * layer.width + x];
      if (tilesets.accepts(cell.gid)) continue;
      if (bad++ == 0)
        first = "cell (" + std::to_string(x) + ", " + std::to_string(y) + ") has gid " +
                std::to_string(cell.gid);
      cell = Cell{};
    }
  if (bad == 0) return;
  // bad includes the cell already named, so three bad cells read as the first "and 2 more cells".
  std::string more = bad == 1 ? "" : bad == 2 ? " (and 1 more cell)"
                                              : " (and " + std::to_string(bad - 1) + " more cells)";
  fields.fail("data", first + more + ", beyond every tileset; expected 0 (empty) or a gid " +
                          tilesets.coverage() + ". Those cells are left empty");
}

void read_tile_layer(Fields& fields, Common common, LayerContext& context) {
  const Map& map = context.map;
  auto width = fields.integer("width");
  auto height = fields.integer("height");
  if (!width || !height) return;
  // Compared before the data is read, because the expected cell count comes from these two
  // numbers.
  if (*width != map.width || *height != map.height) {
    fields.fail("width", "the layer is " + std::to_string(*width) + " × " +
                             std::to_string(*height) + " tiles; expected the map's " +
                             std::to_string(map.width) + " × " + std::to_string(map.height));
    return;
  }
  // The cast comes first so that the product is computed in size_t and cannot overflow an int.
  auto gids = read_tile_data(fields, std::size_t(*width) * *height);
  if (!gids) return;
  TileLayer layer;
  layer.name = std::move(common.name);
  // Taken only once the data has been read, so a skipped layer leaves no gap in the indexes.
  layer.index = context.next_index++;
  layer.width = *width;
  layer.height = *height;
  layer.visible = common.visible;
  layer.opacity = common.opacity;
  layer.offset = common.offset;
  layer.properties = std::move(common.properties);
  layer.cells.reserve(gids->size());
  for (std::uint32_t saved : *gids) layer.cells.push_back(split_gid(saved));
  // Runs after split_gid because the flip bits would otherwise make a flipped tile's gid look far
  // beyond every tileset.
  check_gids(layer, fields, context.tilesets);
  context.map.tile_layers.push_back(std::move(layer));
}

void read_object_layer(Fields& fields, Common common, LayerContext& context) {
  ObjectLayer layer;
  layer.name = std::move(common.name);
  layer.index = context.next_index++;
  layer.visible = common.visible;
  layer.opacity = common.opacity;
  layer.offset = common.offset;
  layer.properties = std::move(common.properties);
  // The layer's own values are set before this loop, since read_object uses the layer to check
  // where each object lies. Without a usable array the layer is still added, empty.
  if (const Json* objects = fields.array("objects", false))
    for (std::size_t i = 0; i < objects->size(); ++i)
      if (auto object = read_object((*objects)[i], i, layer, fields.place(), context))
        layer.objects.push_back(std::move(*object));
  context.map.object_layers.push_back(std::move(layer));
}

void read_list(const Json& list, const Group& group, LayerContext& context);

// Looks at the entry through two Fields: the first can only name it by position while its name is
// being read, the second reports under the name.
void read_layer(const Json& entry, std::size_t position, const Group& group,
                LayerContext& context) {
  // The path's final "/" is dropped for the message: "decor/" is shown as group "decor".
  std::string unnamed = join_place(
      group.path.empty() ? "" : "group " + in_quotes(group.path.substr(0, group.path.size() - 1)),
      "layers entry " + std::to_string(position));
  Fields first(entry, context.report, unnamed);
  if (!entry.is_object()) {
    context.report.error(unnamed, "expected an object, found " + describe(entry));
    return;
  }
  std::string own_name = first.string("name", "");
  std::string place = own_name.empty() ? unnamed : "layer " + in_quotes(group.path + own_name);
  Fields fields(entry, context.report, place);
  std::optional<std::string> type = fields.string("type");
  if (!type) return;
  Common common = read_common(fields, entry, group, own_name);
  if (*type == "group") {
    // Layers at the top have depth 0, so 32 nested groups are opened and the 33rd is refused.
    if (group.depth >= kMaxGroupNesting) {
      fields.fail("layers", "groups nest deeper than " + std::to_string(kMaxGroupNesting) +
                                " levels; the layers inside are skipped");
      return;
    }
    // common already includes the outer groups' share, so it makes up the new Group as it is;
    // combining it with group again would count the outer opacity and offset twice.
    if (const Json* layers = fields.array("layers", true))
      read_list(*layers,
                {common.name + "/", common.visible, common.opacity, common.offset, group.depth + 1},
                context);
    return;
  }
  if (*type == "imagelayer") {
    context.report.warning(place, "image layers are not read; the layer is skipped");
    return;
  }
  if (*type == "tilelayer") {
    read_tile_layer(fields, std::move(common), context);
  } else if (*type == "objectgroup") {
    read_object_layer(fields, std::move(common), context);
  } else {
    fields.reject("type", "\"tilelayer\", \"objectgroup\", \"imagelayer\" or \"group\"");
  }
}

void read_list(const Json& list, const Group& group, LayerContext& context) {
  for (std::size_t i = 0; i < list.size(); ++i) read_layer(list[i], i, group, context);
}

}  // namespace

// The default Group changes nothing: no path, visible, opacity 1 and depth 0.
void read_layers(const Json& list, LayerContext& context) { read_list(list, Group{}, context); }

}  // namespace engine::tiled::detail
