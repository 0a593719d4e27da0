// A map built into a scene: objects in their containers at their places with their overrides,
// markers and roads, the map's properties, and static colliders from the tiles.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/assets/component_registry.h"
#include "engine/level/map_binding.h"
#include "engine/level/map_properties.h"
#include "engine/level/path_points.h"
#include "engine/level/tile_layer_data.h"
#include "engine/level/tile_map.h"
#include "engine/assets/tiled/load_map.h"
#include "engine/core/layers.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "game/level/tiled_map_states.h"
#include "game/register_game.h"

namespace {

// Remembers what it held when its object came to life, to show overrides land before hooks.
class LevelProbe : public engine::Component {
  TREADFIRE_COMPONENT(LevelProbe)
 public:
  int m_count = 0;
  float m_speed = 0;
  bool m_armed = false;
  std::string m_road;
  engine::Color m_tint;
  engine::Vec2 m_size;
  // Starts at -1 so that a hook that never ran can be told from one that ran while m_count was
  // still 0.
  int count_on_create = -1;
  int creates = 0;
  void on_create() override {
    count_on_create = m_count;
    ++creates;
  }
  // Only the fields listed here can be set by name from a map or template. The two recording
  // members stay out, so their values come from on_create alone.
  static void fields(engine::Fields<LevelProbe>& f) {
    f.add("m_count", &LevelProbe::m_count)
        .add("m_speed", &LevelProbe::m_speed)
        .add("m_armed", &LevelProbe::m_armed)
        .add("m_road", &LevelProbe::m_road)
        .add("m_tint", &LevelProbe::m_tint)
        .add("m_size", &LevelProbe::m_size);
  }
};

// Positions pass through divisions and rotations, so they are compared within 1e-4 and not
// exactly; the label says which of the many checks failed.
void expect_near(engine::Vec2 actual, engine::Vec2 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4) << what;
}

// Each test gets a fresh runtime and a freshly parsed bind.tmj, but binds the map itself, so it
// can prepare the scene first or ask for an inactive build. The component types are registered and
// the asset root is set before any binding, since the templates that the map's objects name are
// looked up there.
struct MapBinding : ::testing::Test {
  engine::Runtime rt;
  engine::tiled::LoadResult loaded;

  void SetUp() override {
    game::register_game_components();
    engine::ComponentRegistry::global().add<LevelProbe>();
    rt.assets().set_roots({std::string(TREADFIRE_TEST_FIXTURES) + "/level"});
    loaded = engine::tiled::load_map(std::string(TREADFIRE_TEST_FIXTURES) + "/level/bind.tmj");
    ASSERT_TRUE(loaded.ok()) << loaded.report();
  }
  // The parsed map is only read through the pointer in loaded, which is why loaded is a member and
  // outlives the call.
  engine::MapBindResult bind(bool inactive = false) {
    engine::MapBindOptions options;
    options.build_inactive = inactive;
    return engine::bind_map(*loaded.map, rt.scene(), options);
  }
  // ASSERT cannot be used in a function that returns a value, so a missing object is recorded as a
  // failure and null is still returned. A test that goes on to use the object needs its own
  // ASSERT_NE to stop there.
  engine::Object* find(const char* path) {
    engine::Object* o = rt.scene().find(path);
    EXPECT_NE(o, nullptr) << path;
    return o;
  }
};

TEST_F(MapBinding, ObjectsLandInTheirContainersWithPlaceRotationAndOverrides) {
  // Level and Enemy exist before the map is bound, as they do in a level's shared frame, so the
  // binder has to find and fill them. The pointers kept here then show that nothing was replaced.
  engine::Object* frame_level = rt.scene().create_object("Level");
  engine::Object* frame_enemy = rt.scene().create_object("Enemy", frame_level);
  engine::MapBindResult r = bind();
  EXPECT_TRUE(r.diagnostics.empty()) << r.diagnostics.front().text();
  EXPECT_EQ(r.level, frame_level) << "the frame's Level is used, not a second one";
  // The seven are scout_a, the unnamed probe, depot, saw, medkit, road_a and spot. Markers and
  // roads count as well as objects made from templates.
  EXPECT_EQ(r.objects_built, 7);

  // Enemy layer: scout_a, and the hidden unnamed one; "depot" asked for Building itself.
  ASSERT_EQ(frame_enemy->child_count(), 2u);
  engine::Object* scout = frame_enemy->child(0);
  EXPECT_EQ(scout->name(), "scout_a");
  expect_near(scout->position().xy(), {1.5f, 3.5f}, "the centre of a rectangle turned about its corner, y up");
  // A clockwise quarter turn is -90 degrees where y points up. Wrapping first lets 270 pass as the
  // same angle.
  EXPECT_NEAR(engine::wrap_degrees(scout->rotation()), -90.0f, 1e-4) << "Tiled turns clockwise";
  auto* p = scout->get_component<LevelProbe>();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->m_count, 7);
  EXPECT_EQ(p->count_on_create, 7) << "overrides go in before on_create";
  EXPECT_FLOAT_EQ(p->m_speed, 2.5f);
  EXPECT_TRUE(p->m_armed);
  EXPECT_EQ(p->m_road, "road_a") << "an object reference becomes the object's name";
  // The map holds the colour as hex bytes and the field holds floats from 0 to 1, so each byte is
  // divided by 255: 0x33 is 51, which gives 0.2.
  EXPECT_EQ(p->m_tint, (engine::Color{0x33 / 255.0f, 0x66 / 255.0f, 0xcc / 255.0f, 1.0f}));
  EXPECT_EQ(p->m_size, (engine::Vec2{2, 1})) << "a string that fits no string field is read as JSON";
  EXPECT_EQ(scout->find("turret")->get_component<LevelProbe>()->m_count, 3) << "child path override";

  engine::Object* hidden = frame_enemy->child(1);
  EXPECT_EQ(hidden->name(), "Probe") << "an unnamed object keeps its template's name";
  EXPECT_FALSE(hidden->active_self()) << "hidden in the editor";
  // An object that is never active never runs on_create, so the hidden one exists with its
  // components but has not come to life.
  EXPECT_EQ(hidden->get_component<LevelProbe>()->creates, 0);

  EXPECT_NE(find("Level/Building/depot"), nullptr);
  engine::Object* saw = find("Level/Traps/saw");
  ASSERT_NE(saw, nullptr);
  auto* saw_path = saw->get_component<engine::PathPoints>();
  ASSERT_NE(saw_path, nullptr) << "a classed polyline gets its points too";
  ASSERT_EQ(saw_path->size(), 3u);
  expect_near((*saw_path)[2], {3, 3}, "world points");
  engine::Object* medkit = find("Pickups/medkit");
  ASSERT_NE(medkit, nullptr);
  // The leading slash takes the container out of Level: medkit's parent is Pickups, and Pickups
  // has no parent.
  EXPECT_EQ(medkit->parent()->parent(), nullptr) << "\"/Pickups\" is a scene root";

  engine::Object* road = find("Level/Roads/road_a");
  ASSERT_NE(road, nullptr);
  auto* points = road->get_component<engine::PathPoints>();
  ASSERT_NE(points, nullptr);
  ASSERT_EQ(points->size(), 3u);
  // One tile is one unit and y is turned over. A point one column in and three rows down from the
  // top edge at y = 6 lands on (1, 6 - 3) = (1, 3).
  expect_near((*points)[0], {1, 3}, "road start");
  expect_near((*points)[2], {4, 5}, "road end");
  EXPECT_FALSE(points->closed);
  engine::Object* spot = find("Level/Roads/spot");
  ASSERT_NE(spot, nullptr);
  expect_near(spot->position().xy(), {2.5f, 1.5f}, "a point marker");
  // A plain point only marks a place, so it gets a name and a position but no component, unlike
  // the road beside it, which carries PathPoints.
  EXPECT_EQ(spot->component_count(), 0u);

  auto* props = frame_level->get_component<engine::MapProperties>();
  ASSERT_NE(props, nullptr);
  EXPECT_EQ(props->value_or<std::string>("mission", ""), "KILL_ALL_ENEMY");
  EXPECT_EQ(props->value_or("time", 0), 90);
}

TEST_F(MapBinding, TilesGiveMergedStaticCollidersAndDrawableLayers) {
  engine::MapBindResult r = bind();
  ASSERT_NE(r.map_root, nullptr);
  expect_near(r.map_root->position().xy(), {0, 6}, "the map's object sits at its top-left corner");
  auto* map = r.map_root->get_component<engine::TileMap>();
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->width, 8);
  EXPECT_EQ(map->tile_width, 16);

  // A flat copy of what matters in a collider, so that the built boxes can be compared with a
  // written list.
  struct Box {
    int layer;
    engine::Vec2 centre, size;
  };
  std::vector<Box> boxes;
  engine::Object* collision = find("TileMap/Collision");
  ASSERT_NE(collision, nullptr);
  for (std::size_t i = 0; i < collision->child_count(); ++i) {
    engine::Object* o = collision->child(i);
    auto* box = o->get_component<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    // Without a rigidbody the collider is static, which is what keeps walls and water in place.
    EXPECT_EQ(box->attached_rigidbody(), nullptr);
    boxes.push_back({o->layer(), o->position().xy(), box->size()});
  }
  int solid = engine::layer_index("Default"), water = engine::layer_index("Water");
  // Neighbouring tiles on the same layer are merged into rectangles that do not overlap. The top
  // row takes the corner tile, covering x 0 to 8 and y 5 to 6, so the left column has only the
  // five tiles below it, y 0 to 5, centred on 2.5. The list is in the order the boxes are created,
  // and a change in that order fails the test even if the same area is covered.
  std::vector<Box> expected = {
      {solid, {4, 5.5f}, {8, 1}},  // the top row
      {solid, {0.5f, 2.5f}, {1, 5}},  // the left column below it
      {water, {7.5f, 0.5f}, {1, 1}},  // a water tile among the walls
      {water, {5, 2}, {2, 2}},  // the pond layer marks its grass as water
  };
  // The loop below indexes both lists by the same number, so a difference in length has to end the
  // test here.
  ASSERT_EQ(boxes.size(), expected.size());
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    EXPECT_EQ(boxes[i].layer, expected[i].layer) << i;
    expect_near(boxes[i].centre, expected[i].centre, "centre");
    expect_near(boxes[i].size, expected[i].size, "size");
  }

  // A frame runs first, so that the queries below meet the colliders in the running physics world
  // and not just as objects in the scene.
  rt.run_frames(1);
  engine::PhysicsWorld& world = engine::physics(rt);
  std::vector<engine::Collider*> hits;
  // Gives the layer of each tile collider under a point, with other colliders filtered out by
  // their parent. The result is a list and not a single layer, so two boxes overlapping at the
  // point would show up as two entries and fail the comparison.
  auto layers_at = [&](engine::Vec2 p) {
    hits.clear();
    world.overlap_point(p, ~0u, hits);
    std::vector<int> found;
    for (engine::Collider* c : hits)
      if (c->object().parent() == collision) found.push_back(c->object().layer());
    return found;
  };
  EXPECT_EQ(layers_at({6.5f, 5.5f}), std::vector<int>{solid});
  EXPECT_EQ(layers_at({0.5f, 1.5f}), std::vector<int>{solid});
  EXPECT_EQ(layers_at({4.5f, 2.5f}), std::vector<int>{water});
  // The pond is centred on (5, 2) and is 2 wide, so it starts at x = 4. This point lies half a
  // unit to its left and must be open ground.
  EXPECT_TRUE(layers_at({3.5f, 2.5f}).empty());

  // A layer inside a group becomes a child of the group's object, while layer_name keeps the whole
  // path.
  engine::Object* pond = find("TileMap/decor/pond");
  ASSERT_NE(pond, nullptr);
  auto* cells = pond->get_component<engine::TileLayerData>();
  ASSERT_NE(cells, nullptr);
  EXPECT_EQ(cells->layer_name, "decor/pond");
  // Cells are addressed by column and by row counted from the top: column 4, row 3 has its centre
  // at (4 + 0.5, 6 - 3 - 0.5) = (4.5, 2.5), inside the pond's box.
  EXPECT_EQ(cells->sprite_at(4, 3), "Sprites/Ground/grass_00");
  EXPECT_EQ(cells->sprite_at(0, 0), "");
  expect_near(cells->cell_centre(4, 3), {4.5f, 2.5f}, "cell centre");
  auto* walls = find("TileMap/walls")->get_component<engine::TileLayerData>();
  EXPECT_EQ(walls->sprite_at(0, 0), "Sprites/Walls/stone") << "named after the image under sprites/";
  EXPECT_LT(walls->order, cells->order);
}

// With build_inactive the whole map is built under inactive roots, so its objects and overrides
// can be examined while no component comes to life.
TEST_F(MapBinding, CheckingBuildsEverythingWithoutRunningAHook) {
  engine::MapBindResult r = bind(true);
  EXPECT_TRUE(r.diagnostics.empty());
  EXPECT_FALSE(r.level->active_in_hierarchy());
  EXPECT_FALSE(r.map_root->active_in_hierarchy());
  std::vector<LevelProbe*> probes;
  // The second argument asks for inactive components too; without it the list would be empty and
  // the loop below would prove nothing.
  r.level->get_components_in_children(probes, true);
  EXPECT_EQ(probes.size(), 8u);  // 4 probes with a turret each in Level; the medkit is elsewhere
  for (LevelProbe* p : probes) EXPECT_EQ(p->creates, 0);
  // A frame is run on purpose: if a collider had slipped through as active, its body would be in
  // the physics world by now.
  rt.run_frames(1);
  EXPECT_EQ(engine::physics(rt).body_count(), 0);
}

}  // namespace

// "origin": "2,4" puts the grid corner at column 2, row 4 (from the top) on world (0, 0): the
// whole map moves by (-2, -2) and the camera's bounds come along.
TEST(MapOrigin, MovesTilesObjectsRoadsAndCameraBoundsTogether) {
  // This test uses another map, so it does its own setup instead of taking the fixture above.
  engine::Runtime rt;
  game::register_game_components();
  engine::ComponentRegistry::global().add<LevelProbe>();
  rt.assets().set_roots({std::string(TREADFIRE_TEST_FIXTURES) + "/level"});
  engine::tiled::LoadResult loaded = engine::tiled::load_map(std::string(TREADFIRE_TEST_FIXTURES) + "/level/origin.tmj");
  ASSERT_TRUE(loaded.ok()) << loaded.report();
  engine::MapBindResult r = engine::bind_map(*loaded.map, rt.scene(), {});
  EXPECT_TRUE(r.diagnostics.empty()) << r.diagnostics.front().text();
  ASSERT_NE(r.map_root, nullptr);
  // Without an origin the top-left corner would be (0, 6). Row 4 from the top is at y = 6 - 4 = 2,
  // so bringing column 2, row 4 to zero takes 2 from both axes and gives (-2, 4).
  expect_near(r.map_root->position().xy(), {-2, 4}, "the map's top-left corner");

  engine::Object* scout = rt.scene().find("Level/Enemy/scout_a");
  ASSERT_NE(scout, nullptr);
  // The scout stands at (1.5, 3.5) without an origin, so the same shift puts it here. The sums
  // written out in the checks below are also the unshifted place minus 2.
  expect_near(scout->position().xy(), {-0.5f, 1.5f}, "an object");
  engine::Object* road = rt.scene().find("Level/Roads/road_a");
  ASSERT_NE(road, nullptr);
  auto* points = road->get_component<engine::PathPoints>();
  ASSERT_NE(points, nullptr);
  ASSERT_EQ(points->size(), 3u);
  expect_near((*points)[0], {1 - 2.0f, 3 - 2.0f}, "a road's first point");

  // The first child is the top row because boxes are created in a fixed order, the one the
  // collider test above spells out.
  engine::Object* top_row = rt.scene().find("TileMap/Collision")->child(0);
  expect_near(top_row->position().xy(), {4 - 2.0f, 5.5f - 2}, "the top row of walls");
  engine::Object* walls = rt.scene().find("TileMap/walls");
  ASSERT_NE(walls, nullptr);
  expect_near(walls->position().xy(), {-2, 4}, "a tile layer's corner");

  // The bounds are read from the map object, so they follow its position with no adjustment of
  // their own. The origin moves the corner but leaves the size at 8 by 6.
  auto* states = r.map_root->add_component<TiledMapStates>();
  EXPECT_EQ(states->PositionMap(), (engine::Vec3{-2, 4, 0}));
  EXPECT_FLOAT_EQ(states->WidthMap(), 8);
  EXPECT_FLOAT_EQ(states->HeightMap(), 6);
}
