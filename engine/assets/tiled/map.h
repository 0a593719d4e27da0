#pragma once
// A level as the Tiled map editor saves it (JSON), read into plain data. Positions and sizes stay
// in Tiled's pixels with y down; world_space.h converts them to world units.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/tiled/property.h"
#include "engine/core/math.h"

namespace engine::tiled {

// Flip flags Tiled keeps in the high bits of a gid.
enum TileFlip : std::uint8_t {
  kFlipHorizontal = 1,
  kFlipVertical = 2,
  kFlipDiagonal = 4,
  kRotateHex120 = 8,
};

// One placed tile: its global id (0 = empty) and its flip flags.
struct Cell {
  std::uint32_t gid = 0;
  std::uint8_t flips = 0;

  bool empty() const { return gid == 0; }
  bool flipped(TileFlip flag) const { return (flips & flag) != 0; }
  bool operator==(const Cell&) const = default;
};

// Splits a gid as saved by Tiled into the tile's id and its flip flags.
Cell split_gid(std::uint32_t saved);

// A tile of a tileset that carries something of its own (a class, properties or an image).
struct Tile {
  int id = 0;  // local to its tileset
  std::string class_name;
  Properties properties;
  std::string image;  // collections of images: resolved against the tileset file's folder
  int image_width = 0, image_height = 0;
};

// Which point of a tile object its x and y name.
enum class ObjectAlignment {
  Unspecified,  // bottom left on orthogonal maps
  TopLeft,
  Top,
  TopRight,
  Left,
  Center,
  Right,
  BottomLeft,
  Bottom,
  BottomRight,
};

struct Tileset {
  std::uint32_t first_gid = 1;
  std::string name;
  std::string source;  // the external tileset file; empty when embedded in the map
  int tile_width = 0, tile_height = 0;
  int tile_count = 0;
  int columns = 0;  // 0 for a collection of images
  int margin = 0, spacing = 0;
  std::string image;  // the sheet, resolved against the tileset file's folder; empty for a collection
  int image_width = 0, image_height = 0;
  ObjectAlignment object_alignment = ObjectAlignment::Unspecified;
  Properties properties;
  std::vector<Tile> tiles;  // sorted by id

  const Tile* tile(int local_id) const;
  // How many gids the tileset takes: collections may have ids past their count after deletions.
  std::uint32_t gid_count() const;
  bool contains(std::uint32_t gid) const {
    return gid >= first_gid && gid - first_gid < gid_count();
  }
};

struct TileLayer {
  std::string name;  // group layers' names joined with "/": "decor/water"
  int index = 0;     // position among all tile and object layers of the map, in file order
  int width = 0, height = 0;
  std::vector<Cell> cells;  // row by row from the top, width * height of them
  bool visible = true;      // false also when a group holding it is hidden
  float opacity = 1;        // multiplied by the groups' opacities
  Vec2 offset;              // pixels, the groups' offsets included
  Properties properties;    // the layer's own; groups' properties are not inherited

  const Cell& at(int x, int y) const { return cells[static_cast<std::size_t>(y) * width + x]; }
};

enum class ObjectKind { Rectangle, Point, Ellipse, Polyline, Polygon, Tile };

std::string_view to_string(ObjectKind kind);

struct Object {
  int id = 0;
  std::string name;
  // "class" (Tiled 1.9) or "type" (Tiled 1.8, 1.10+); a tile object without one takes its tile's.
  std::string class_name;
  float x = 0, y = 0;      // pixels; which point this is depends on the kind
  float width = 0, height = 0;
  float rotation = 0;  // degrees clockwise
  bool visible = true;
  ObjectKind kind = ObjectKind::Rectangle;
  Cell tile;                // tile objects only
  std::vector<Vec2> points;  // polylines and polygons: pixels relative to x, y
  Properties properties;     // the object's own; a tile object's tile keeps its own apart
};

struct ObjectLayer {
  std::string name;
  int index = 0;
  bool visible = true;
  float opacity = 1;
  Vec2 offset;
  std::vector<Object> objects;  // in file order
  Properties properties;
};

struct Map {
  std::string path;  // the file it was read from
  int width = 0, height = 0;  // tiles
  int tile_width = 0, tile_height = 0;  // pixels
  Properties properties;
  // The map property "origin" ("X,Y"): the grid corner X tiles from the left and Y tiles down
  // from the top (Tiled's tile coordinates) sits at world (0, 0). Unset, the bottom-left does.
  int origin_column = 0, origin_row = -1;  // row -1: the map's bottom edge (row = height)
  std::vector<Tileset> tilesets;  // sorted by first gid
  std::vector<TileLayer> tile_layers;
  std::vector<ObjectLayer> object_layers;

  // The tileset a gid belongs to, or null.
  const Tileset* tileset_for(std::uint32_t gid) const;
  // The tileset tile a gid names, or null when it carries nothing or is in no tileset.
  const Tile* tile(std::uint32_t gid) const;
  const TileLayer* find_tile_layer(std::string_view name) const;
  const ObjectLayer* find_object_layer(std::string_view name) const;
  const Object* find_object(int id) const;
};

}  // namespace engine::tiled
