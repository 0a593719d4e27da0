// Tiled's pixels (y down, clockwise) to world units (y up, counter-clockwise), per object kind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/tiled/load_map.h"
#include "engine/assets/tiled/world_space.h"
#include "tiled/tiled_fixtures.h"

namespace engine::tiled {
namespace {


// Compares each axis within 1e-4, because turned points come out of float arithmetic and need not
// match to the last bit. The text in what names the case that failed.
void expect_near(Vec2 actual, Vec2 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

// Loads the level fixture anew for each test. The assert in SetUp keeps the test body from running
// when the load fails, so map() may dereference the result without a check of its own.
class TiledWorldSpace : public ::testing::Test {
 protected:
  void SetUp() override {
    result = load_map(kTiledFixtures + "level.tmj");
    ASSERT_TRUE(result.ok()) << result.report();
  }
  const Map& map() const { return *result.map; }
  // Gives the first object of that name in the layer. The layer must exist, as its pointer is
  // followed at once; an unknown object name throws, which fails the test. The reference points
  // into result, so it lasts as long as the fixture.
  const Object& object(const std::string& layer, const std::string& name) const {
    for (const Object& o : map().find_object_layer(layer)->objects)
      if (o.name == name) return o;
    throw std::runtime_error("no object " + name);
  }
  LoadResult result;
};

// The level is 8 by 6 tiles of 32 px. Pixel y is turned over from the map's height: (48, 16) gives
// x = 48 / 32 = 1.5 and y = 6 - 16 / 32 = 5.5.
TEST_F(TiledWorldSpace, MapCoversZeroToItsSizeWithTopLeftAtHeight) {
  WorldSpace space(map());
  EXPECT_EQ(space.map_top_left(), (Vec2{0, 6}));
  EXPECT_EQ(space.map_size(), (Vec2{8, 6}));
  expect_near(space.point({0, 0}), {0, 6}, "top-left");
  expect_near(space.point({256, 192}), {8, 0}, "bottom-right");
  expect_near(space.point({48, 16}), {1.5f, 5.5f}, "inside");
}

// An object to look up and where it should land: position in world units, rotation in degrees
// counter-clockwise, so Tiled's clockwise 90 is expected as -90.
struct Placed {
  std::string layer, name;
  ObjectKind kind;
  Vec2 position;
  float rotation;
};

// Each kind has its own anchor, so position() has to choose by kind before it converts. The gate's
// turned box has its centre at pixel (48, 96), which is (1.5, 6 - 3) = (1.5, 3) in the world.
TEST_F(TiledWorldSpace, AnchorsEachKindOfObject) {
  const std::vector<Placed> cases = {
      // Rectangles and ellipses: the centre of the box.
      {"objects", "spawn", ObjectKind::Rectangle, {3, 4.5f}, 0},
      // Turned 90° clockwise about its top-left corner (64, 64): it then spans x 32..64 and
      // y 64..128 in pixels.
      {"objects", "gate", ObjectKind::Rectangle, {1.5f, 3}, -90},
      {"objects", "pond", ObjectKind::Ellipse, {6, 1.5f}, 0},
      {"objects", "beacon", ObjectKind::Point, {5, 3}, 0},
      // Polylines and polygons: their origin.
      {"objects", "road", ObjectKind::Polyline, {1, 1}, 0},
      {"objects", "zone", ObjectKind::Polygon, {4, 4}, -90},
      // Tile objects: saved at their bottom-left corner, placed at their centre.
      {"objects", "barrel", ObjectKind::Tile, {6.5f, 4}, 0},
      {"objects", "crate", ObjectKind::Tile, {7.5f, 0.5f}, 0},
      // The layer's offset (16, -16) moves the point (16, 48) to (32, 32).
      {"decor/signs", "sign", ObjectKind::Point, {1, 5}, 0},
  };
  for (const Placed& c : cases) {
    const Object& o = object(c.layer, c.name);
    // Built with the object's own layer, since the layer's offset is part of the position. With
    // the map alone the sign would land half a unit off on both axes.
    WorldSpace space(map(), *map().find_object_layer(c.layer));
    EXPECT_EQ(o.kind, c.kind) << c.name;
    expect_near(space.position(o), c.position, c.name);
    EXPECT_FLOAT_EQ(WorldSpace::rotation(o), c.rotation) << c.name;
  }
  EXPECT_EQ(WorldSpace(map()).size(object("objects", "barrel")), (Vec2{1, 2}));
}

// A line's points are stored relative to its origin, so they are turned first and then moved. For
// the zone, (32, 0) turns to (0, 32), lands on pixel (128, 96) and becomes (4, 3).
TEST_F(TiledWorldSpace, LinesGiveTheirWorldPointsWithRotation) {
  WorldSpace space(map());
  const std::vector<Vec2> road = space.points(object("objects", "road"));
  ASSERT_EQ(road.size(), 3u);
  expect_near(road[0], {1, 1}, "road 0");
  expect_near(road[1], {3, 1}, "road 1");
  expect_near(road[2], {3, 3}, "road 2");
  // (0,0) (32,0) (32,32) turned 90° clockwise about (128, 64).
  const std::vector<Vec2> zone = space.points(object("objects", "zone"));
  ASSERT_EQ(zone.size(), 3u);
  expect_near(zone[0], {4, 4}, "zone 0");
  expect_near(zone[1], {4, 3}, "zone 1");
  expect_near(zone[2], {3, 3}, "zone 2");
  // A rectangle has no point list, and asking for one gives an empty list rather than its corners.
  EXPECT_TRUE(space.points(object("objects", "spawn")).empty());
}

// The object stays at pixel (64, 64) with a 32 px box, and the tileset's alignment says which part
// of the box that pixel is. Unspecified must act as BottomLeft: the centre is 16 right and 16 up,
// at (80, 48).
TEST(TiledWorldSpaceTiles, TileObjectsFollowTheirTilesetsAlignmentAndTurn) {
  Map map;
  map.width = 10;
  map.height = 10;
  map.tile_width = map.tile_height = 32;
  Tileset tileset;
  // First gid 1 and one tile make this tileset own gid 1, which the object below uses to reach its
  // alignment.
  tileset.first_gid = 1;
  tileset.tile_count = 1;
  map.tilesets.push_back(tileset);
  Object o;
  o.kind = ObjectKind::Tile;
  o.tile.gid = 1;
  o.x = 64;
  o.y = 64;
  o.width = o.height = 32;
  struct Case {
    ObjectAlignment alignment;
    float rotation;
    Vec2 centre_pixels;
  };
  const std::vector<Case> cases = {
      {ObjectAlignment::Unspecified, 0, {80, 48}},
      {ObjectAlignment::BottomLeft, 0, {80, 48}},
      {ObjectAlignment::TopLeft, 0, {80, 80}},
      {ObjectAlignment::Center, 0, {64, 64}},
      {ObjectAlignment::Bottom, 0, {64, 48}},
      // Turned 90° clockwise about its bottom-left corner it covers x 64..96, y 64..96.
      {ObjectAlignment::Unspecified, 90, {80, 80}},
  };
  for (const Case& c : cases) {
    map.tilesets[0].object_alignment = c.alignment;
    o.rotation = c.rotation;
    // Made after the alignment and rotation are set, so that the space is built on this case's
    // map.
    WorldSpace space(map);
    // The expected centre goes through point() too, so this checks the anchor alone and leans on
    // the conversion tested above.
    expect_near(space.position(o), space.point(c.centre_pixels),
                "alignment " + std::to_string(int(c.alignment)) + " rotation " +
                    std::to_string(c.rotation));
  }
}

// Width and height are divided by their own tile side: x = 32 / 16 = 2, y = 3 - 64 / 32 = 1. A
// size is scaled the same way but not turned over, so it stays (2, 2).
TEST(TiledWorldSpaceTiles, NonSquareTilesScaleEachAxis) {
  Map map;
  map.width = 4;
  map.height = 3;
  map.tile_width = 16;
  map.tile_height = 32;
  WorldSpace space(map);
  expect_near(space.point({32, 64}), {2, 1}, "point");
  expect_near(space.size({32, 64}), {2, 2}, "size");
}

}  // namespace
}  // namespace engine::tiled
