/*
 * Splits saved gids into tile id and flip flags, and answers lookups over a loaded map by plain
 * searches. A gid resolves in two steps: the tileset whose range holds it, then its distance from
 * that tileset's first gid as a local id. The lookups return pointers into the map's own vectors,
 * or null when nothing matches, so growing those vectors can leave a pointer dangling.
 */
#include "engine/assets/tiled/map.h"

#include <algorithm>

namespace engine::tiled {
namespace {
// Paired by index with kFlipFlags, so both arrays must keep the same order.
constexpr std::uint32_t kFlipBits[] = {0x80000000u, 0x40000000u, 0x20000000u, 0x10000000u};
constexpr TileFlip kFlipFlags[] = {kFlipHorizontal, kFlipVertical, kFlipDiagonal, kRotateHex120};
}  // namespace

Cell split_gid(std::uint32_t saved) {
  Cell cell;
  for (int i = 0; i < 4; ++i) {
    if (saved & kFlipBits[i]) cell.flips |= kFlipFlags[i];
    // Cleared whether set or not, so what remains is the id: 0x80000005 gives gid 5 with
    // kFlipHorizontal.
    saved &= ~kFlipBits[i];
  }
  cell.gid = saved;
  return cell;
}

std::string_view to_string(ObjectKind kind) {
  switch (kind) {
    case ObjectKind::Rectangle: return "rectangle";
    case ObjectKind::Point: return "point";
    case ObjectKind::Ellipse: return "ellipse";
    case ObjectKind::Polyline: return "polyline";
    case ObjectKind::Polygon: return "polygon";
    case ObjectKind::Tile: return "tile object";
  }
  return "object";
}

const Tile* Tileset::tile(int local_id) const {
  auto it = std::lower_bound(tiles.begin(), tiles.end(), local_id,
                             [](const Tile& t, int id) { return t.id < id; });
  // The search may stop at a later tile, hence the equality check.
  return it != tiles.end() && it->id == local_id ? &*it : nullptr;
}

std::uint32_t Tileset::gid_count() const {
  std::uint32_t count = tile_count > 0 ? static_cast<std::uint32_t>(tile_count) : 0;
  // With tile_count 3 and a last id of 7, the tileset takes 8 gids.
  if (!tiles.empty()) count = std::max(count, static_cast<std::uint32_t>(tiles.back().id) + 1);
  return count;
}

const Tileset* Map::tileset_for(std::uint32_t gid) const {
  for (const Tileset& t : tilesets)
    if (t.contains(gid)) return &t;
  return nullptr;
}

const Tile* Map::tile(std::uint32_t gid) const {
  const Tileset* t = tileset_for(gid);
  // Gid 12 in a tileset starting at 10 is local tile 2.
  return t ? t->tile(static_cast<int>(gid - t->first_gid)) : nullptr;
}

const TileLayer* Map::find_tile_layer(std::string_view name) const {
  for (const TileLayer& l : tile_layers)
    if (l.name == name) return &l;
  return nullptr;
}

const ObjectLayer* Map::find_object_layer(std::string_view name) const {
  for (const ObjectLayer& l : object_layers)
    if (l.name == name) return &l;
  return nullptr;
}

const Object* Map::find_object(int id) const {
  for (const ObjectLayer& l : object_layers)
    for (const Object& o : l.objects)
      if (o.id == id) return &o;
  return nullptr;
}

}  // namespace engine::tiled
