// Reading Tiled JSON maps: structure, typed properties, both Tiled generations, and the messages
// for broken files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/tiled/load_map.h"
#include "tiled/tiled_fixtures.h"

namespace engine::tiled {
namespace {


// The size check comes first because the subtraction is unsigned and would wrap for a short
// string. Only path tails are compared, as the leading folders depend on where the fixtures lie.
bool ends_with(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// ADD_FAILURE marks the test failed but doesn't stop it, so a reference must still be returned.
// The static empty object outlives the call and keeps that reference valid.
const Object& object_named(const ObjectLayer& layer, const std::string& name) {
  for (const Object& o : layer.objects)
    if (o.name == name) return o;
  ADD_FAILURE() << "no object " << name;
  static const Object none;
  return none;
}

class TiledLevel : public ::testing::Test {
 protected:
  void SetUp() override {
    result = load_map(kTiledFixtures + "level.tmj");
    // A fatal failure in SetUp makes the framework skip the test body, so map() never dereferences
    // an empty optional.
    ASSERT_TRUE(result.map) << result.report();
  }
  const Map& map() const { return *result.map; }
  LoadResult result;
};

TEST_F(TiledLevel, ReadsMapAndBothTilesets) {
  EXPECT_TRUE(result.diagnostics.empty()) << result.report();
  EXPECT_EQ(map().width, 8);
  EXPECT_EQ(map().height, 6);
  EXPECT_EQ(map().tile_width, 32);
  EXPECT_EQ(map().tile_height, 32);

  ASSERT_EQ(map().tilesets.size(), 2u);
  const Tileset& terrain = map().tilesets[0];
  EXPECT_EQ(terrain.name, "terrain");
  EXPECT_EQ(terrain.first_gid, 1u);
  EXPECT_EQ(terrain.tile_count, 4);
  EXPECT_EQ(terrain.columns, 4);
  EXPECT_TRUE(terrain.source.empty());
  EXPECT_TRUE(ends_with(terrain.image, "fixtures/tiled/terrain.png")) << terrain.image;

  const Tileset& crates = map().tilesets[1];
  EXPECT_EQ(crates.name, "crates");
  // Terrain holds 4 tiles from gid 1, so it ends at 4 and the next tileset starts at 5.
  EXPECT_EQ(crates.first_gid, 5u);
  EXPECT_TRUE(ends_with(crates.source, "fixtures/tiled/crates.tsj")) << crates.source;
  // Zero columns marks a tileset made of separate images, so the image and its height belong to
  // the tile, not to the tileset.
  EXPECT_EQ(crates.columns, 0);
  ASSERT_NE(crates.tile(1), nullptr);
  EXPECT_TRUE(ends_with(crates.tile(1)->image, "fixtures/tiled/barrel.png"));
  EXPECT_EQ(crates.tile(1)->image_height, 64);

  // gids resolve across both tilesets, and nothing past the last one.
  EXPECT_EQ(map().tileset_for(4), &terrain);
  // gid 6 less the first gid 5 is local tile 1, the barrel. Crates ends there, so 7 has no
  // tileset, and 0 means an empty cell.
  EXPECT_EQ(map().tileset_for(6), &crates);
  EXPECT_EQ(map().tileset_for(7), nullptr);
  EXPECT_EQ(map().tileset_for(0), nullptr);
  ASSERT_NE(map().tile(6), nullptr);
  EXPECT_EQ(map().tile(6)->class_name, "barrel");
  EXPECT_EQ(map().tile(1), nullptr);  // tile 0 of terrain carries nothing
}

TEST_F(TiledLevel, FlattensGroupsInFileOrder) {
  std::vector<std::pair<std::string, int>> tile_layers, object_layers;
  for (const TileLayer& l : map().tile_layers) tile_layers.emplace_back(l.name, l.index);
  for (const ObjectLayer& l : map().object_layers) object_layers.emplace_back(l.name, l.index);
  using P = std::vector<std::pair<std::string, int>>;
  // Groups leave no entry of their own; their names become a path prefix. One index runs across
  // both kinds of layer, so tile and object layers can be put back into a common order.
  EXPECT_EQ(tile_layers, (P{{"ground", 0}, {"walls", 1}, {"decor/water", 2}}));
  EXPECT_EQ(object_layers, (P{{"decor/signs", 3}, {"objects", 4}}));

  const TileLayer* water = map().find_tile_layer("decor/water");
  ASSERT_NE(water, nullptr);
  EXPECT_FLOAT_EQ(water->opacity, 0.4f);  // 0.8 of a group at 0.5
  EXPECT_EQ(water->properties.value_or<std::string>("collision", ""), "water");
  const ObjectLayer* signs = map().find_object_layer("decor/signs");
  ASSERT_NE(signs, nullptr);
  EXPECT_EQ(signs->offset, (Vec2{16, -16}));
}

TEST_F(TiledLevel, DecodesCellsAndSplitsFlipFlags) {
  // Cells are addressed by column, then row, with row 0 at the top of the map.
  const TileLayer& walls = *map().find_tile_layer("walls");
  EXPECT_EQ(walls.at(0, 0), (Cell{2, 0}));
  // The flip bit is taken out of the gid and kept beside it; left in, it would make the gid far
  // larger than any tileset's range.
  EXPECT_EQ(walls.at(2, 0), (Cell{2, kFlipHorizontal}));
  EXPECT_EQ(walls.at(4, 4), (Cell{5, 0}));
  EXPECT_TRUE(walls.at(3, 0).empty());
  // The base64 layer reads the same way as the array ones.
  const TileLayer& water = *map().find_tile_layer("decor/water");
  EXPECT_EQ(water.at(1, 4).gid, 1u);
  EXPECT_EQ(water.at(3, 4).gid, 1u);
  EXPECT_TRUE(water.at(2, 4).empty());

  const Object& crate = object_named(*map().find_object_layer("objects"), "crate");
  EXPECT_EQ(crate.kind, ObjectKind::Tile);
  // Tile objects carry the same flag bits in their gid as layer cells do.
  EXPECT_EQ(crate.tile, (Cell{5, kFlipHorizontal}));
}

TEST(TiledGid, SplitsEveryFlag) {
  // The top four bits are flags and the lower 28 are the tile number. 0xF0000003 has all four
  // flags set and leaves 3, while 0x0FFFFFFF is the largest number with none.
  EXPECT_EQ(split_gid(0xF0000003u),
            (Cell{3, kFlipHorizontal | kFlipVertical | kFlipDiagonal | kRotateHex120}));
  EXPECT_EQ(split_gid(0x40000000u | 17u), (Cell{17, kFlipVertical}));
  EXPECT_EQ(split_gid(0x0FFFFFFFu), (Cell{0x0FFFFFFFu, 0}));
}

TEST_F(TiledLevel, KeepsPropertiesTyped) {
  const Properties& p = object_named(*map().find_object_layer("objects"), "spawn").properties;
  ASSERT_EQ(p.size(), 8u);
  EXPECT_EQ(p.find("lives")->type(), PropertyType::Int);
  // get returns a pointer that is null when the stored type differs, so dereferencing it is right
  // only where the fixture's type is known.
  EXPECT_EQ(*p.get<std::string>("label"), "north gate");
  EXPECT_EQ(*p.get<int>("lives"), 3);
  EXPECT_EQ(p.get<int>("speed"), nullptr);  // a float is not an int
  EXPECT_DOUBLE_EQ(*p.get<double>("speed"), 2.5);
  // number is the lenient reader: it accepts an int as a double, but text gives no value instead
  // of being parsed.
  EXPECT_EQ(p.number("lives"), 3.0);
  EXPECT_EQ(p.number("label"), std::nullopt);
  // The fallback is false, so true can only come from the map.
  EXPECT_TRUE(p.value_or("boss", false));
  const Color tint = *p.get<Color>("tint");  // "#80ff0000": alpha first
  EXPECT_FLOAT_EQ(tint.r, 1.0f);
  EXPECT_FLOAT_EQ(tint.g, 0.0f);
  // The leading 80 is hexadecimal for 128, hence 128/255 for alpha.
  EXPECT_FLOAT_EQ(tint.a, 128.0f / 255.0f);
  // The path stays as the map wrote it, relative and unresolved, unlike the tileset image paths.
  EXPECT_EQ(*p.get<FileRef>("script"), FileRef{"../scripts/intro.txt"});
  EXPECT_EQ(*p.get<ObjectRef>("road"), ObjectRef{5});
  EXPECT_EQ(p.find("road")->type(), PropertyType::Object);
  const ClassValue& loot = *p.get<ClassValue>("loot");
  EXPECT_EQ(loot.class_name, "Loot");
  ASSERT_EQ(loot.members.size(), 2u);
  // Members are read by position, and std::get throws if a member holds another type.
  EXPECT_EQ(std::get<int>(loot.members[0].value), 10);
  EXPECT_EQ(std::get<std::string>(loot.members[1].value), "gold");
  // A missing name gives the fallback, here -1, so a caller needn't test for the property first.
  EXPECT_EQ(p.value_or<int>("missing", -1), -1);

  EXPECT_EQ(map().properties.value_or<std::string>("mission", ""), "kill_all");
  EXPECT_EQ(map().properties.value_or("time", 0), 120);
}

// Tiled 1.8 writes an object's class under "type" and 1.9 under "class"; both must end up in
// class_name so that later code needn't know which one wrote the file.
TEST(TiledClassNames, ReadsTiled18TypeAndTiled19Class) {
  LoadResult old_style = load_map(kTiledFixtures + "level.tmj");
  ASSERT_TRUE(old_style.map);
  const ObjectLayer& objects = *old_style.map->find_object_layer("objects");
  EXPECT_EQ(object_named(objects, "spawn").class_name, "PlayerSpawn");
  EXPECT_EQ(old_style.map->tile(3)->class_name, "water");
  // A tile object without a class of its own shows its tile's, as Tiled does.
  EXPECT_EQ(object_named(objects, "barrel").class_name, "barrel");
  // The crate inherits nothing because its tile, gid 5, has no class either.
  EXPECT_EQ(object_named(objects, "crate").class_name, "");

  LoadResult new_style = load_map(kTiledFixtures + "class_names.tmj");
  ASSERT_TRUE(new_style.ok()) << new_style.report();
  EXPECT_EQ(new_style.map->object_layers[0].objects[0].class_name, "EnemySpawn");
  EXPECT_EQ(new_style.map->tile(1)->class_name, "solid");
  EXPECT_EQ(new_style.map->tile(2)->class_name, "water");
}

// One diagnostic as the fragments its text must hold.
struct Expected {
  // Fragments are matched rather than whole messages, because the text also holds the fixture's
  // path.
  Severity severity;
  std::vector<std::string> fragments;
};

// One broken file with its full outcome: whether a map still comes back, and the diagnostics in
// the order they are reported. An extra or missing diagnostic fails the case.
struct BrokenFile {
  std::string file;
  bool map_kept;
  std::vector<Expected> diagnostics;
};

// GoogleTest finds this overload by argument type and prints the file name for a failing case
// instead of the struct's raw bytes.
void PrintTo(const BrokenFile& c, std::ostream* os) { *os << c.file; }

class TiledBrokenFile : public ::testing::TestWithParam<BrokenFile> {};

TEST_P(TiledBrokenFile, SaysWhereAndWhatWasExpected) {
  const BrokenFile& c = GetParam();
  LoadResult r = load_map(kTiledFixtures + c.file);
  EXPECT_EQ(r.map.has_value(), c.map_kept) << r.report();
  // Must be fatal: the loop below indexes both lists with the same i.
  ASSERT_EQ(r.diagnostics.size(), c.diagnostics.size()) << r.report();
  for (std::size_t i = 0; i < c.diagnostics.size(); ++i) {
    const Diagnostic& d = r.diagnostics[i];
    EXPECT_EQ(d.severity, c.diagnostics[i].severity) << d.text();
    EXPECT_TRUE(ends_with(d.file, c.file)) << d.text();
    for (const std::string& fragment : c.diagnostics[i].fragments)
      EXPECT_NE(d.text().find(fragment), std::string::npos)
          << "missing \"" << fragment << "\" in: " << d.text();
  }
}

constexpr Severity E = Severity::Error;
constexpr Severity W = Severity::Warning;

// Broken JSON, an infinite map or a file that won't open leaves no map. Faults inside a tileset,
// layer, object or property keep the map and are reported with their place. Marks with a bad value
// are only warnings.
INSTANTIATE_TEST_SUITE_P(
    Files, TiledBrokenFile,
    ::testing::Values(
        BrokenFile{"errors/truncated.tmj", false,
                   {{E, {"line 22, column 46", "not valid JSON", "missing closing quote"}}}},
        BrokenFile{"errors/missing_comma.tmj", false,
                   {{E, {"line 3, column 23", "unexpected string literal; expected '}'"}}}},
        BrokenFile{"errors/gid_beyond.tmj", true,
                   {{E, {"layer \"walls\", field \"data\"", "cell (2, 0) has gid 9",
                         "1 more cell", "expected 0 (empty) or a gid from 1 to 4 (terrain)"}}}},
        BrokenFile{"errors/missing_tileset.tmj", true,
                   {{E, {"tileset 0, field \"source\"", "cannot open the external tileset",
                         "errors/no_such_tileset.tsj\"", "No such file"}}}},
        BrokenFile{"errors/xml_tileset.tmj", true,
                   {{E, {"field \"source\"", "\"terrain.tsx\" is saved as XML", ".tsj"}}}},
        BrokenFile{"errors/compressed.tmj", true,
                   {{E, {"layer \"ground\", field \"compression\"", "(zlib) is not supported",
                         "CSV or Base64 (uncompressed)"}}}},
        BrokenFile{"errors/infinite.tmj", false,
                   {{E, {"field \"infinite\"", "infinite maps are not supported"}}}},
        BrokenFile{"errors/bad_objects.tmj", true,
                   {{E, {"layer \"enemies\", object 2 \"lost\"", "(-1.25, 2.5)",
                         "outside the map", "x in 0 to 4 and y in 0 to 4"}},
                    {E, {"object 3 \"typo\", field \"x\"", "expected a number",
                         "found the string \"64\""}},
                    {E, {"object 4 \"ghost\", field \"gid\"", "gid 40 is beyond every tileset",
                         "from 1 to 4 (terrain)"}},
                    {E, {"object 5 \"detour\"", "a point of the polyline (2.5, 4.5)",
                         "outside the map"}}}},
        BrokenFile{"errors/bad_marks.tmj", true,
                   {{W, {"tileset \"blocks\", tile 0, property \"solid\"", "expected a bool"}},
                    {W, {"layer \"walls\", property \"collision\"",
                         "\"solid\" or \"water\""}}}},
        BrokenFile{"errors/no_such_map.tmj", false,
                   {{E, {"cannot open the map", "No such file"}}}}),
    [](const auto& info) {
      // Turns "errors/gid_beyond.tmj" into "gid_beyond", since a test name may not contain slashes
      // or dots. Without a slash, find returns npos, and adding 1 wraps to 0, which keeps the
      // whole name. Two files with the same stem would clash.
      std::string name = info.param.file.substr(info.param.file.find('/') + 1);
      return name.substr(0, name.find('.'));
    });

TEST(TiledPartialLoad, KeepsWhatTheErrorsDoNotName) {
  LoadResult compressed = load_map(kTiledFixtures + "errors/compressed.tmj");
  ASSERT_TRUE(compressed.map);
  // The compressed layer is left out altogether rather than kept empty, so a lookup by name can
  // return null even after a map was returned.
  EXPECT_EQ(compressed.map->find_tile_layer("ground"), nullptr);
  ASSERT_NE(compressed.map->find_tile_layer("walls"), nullptr);
  EXPECT_EQ(compressed.map->find_tile_layer("walls")->at(2, 1).gid, 1u);

  LoadResult bad_objects = load_map(kTiledFixtures + "errors/bad_objects.tmj");
  ASSERT_TRUE(bad_objects.map);
  ASSERT_EQ(bad_objects.map->object_layers.size(), 1u);
  // Objects 2 to 5 each have an error and are dropped, which leaves one.
  ASSERT_EQ(bad_objects.map->object_layers[0].objects.size(), 1u);
  EXPECT_EQ(bad_objects.map->object_layers[0].objects[0].name, "kept");

  // Bad cells are emptied; the good ones stay.
  LoadResult gids = load_map(kTiledFixtures + "errors/gid_beyond.tmj");
  ASSERT_TRUE(gids.map);
  const TileLayer& walls = gids.map->tile_layers.at(0);
  std::vector<std::uint32_t> cells;
  for (const Cell& c : walls.cells) cells.push_back(c.gid);
  // Cells are stored row by row. The report names cell (2, 0), the third entry, and one more, so
  // two of the three zeros were bad gids and the other was already empty.
  EXPECT_EQ(cells, (std::vector<std::uint32_t>{1, 2, 0, 0, 0, 4}));

  // A tileset that cannot be read reports once, not once per tile of it.
  LoadResult missing = load_map(kTiledFixtures + "errors/missing_tileset.tmj");
  ASSERT_TRUE(missing.map);
  EXPECT_EQ(missing.error_count(), 1);
  // The cell keeps its gid of 3 although its tileset couldn't be read, unlike the out-of-range
  // gids above, which become 0.
  EXPECT_EQ(missing.map->tile_layers.at(0).at(2, 0).gid, 3u);
}

}  // namespace
}  // namespace engine::tiled
