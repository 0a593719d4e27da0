/*
 * Checks what rays, overlaps and circle casts report about colliders placed at known spots. Each
 * test builds a small scene from the fixture's balls and walls, steps the world, queries it and
 * compares object names and distances. Ray and cast results are compared in the order returned,
 * nearest first, while overlap results are sorted by name because their order is not part of the
 * check. Some queries follow a change of layer or activity with no step between, to show that they
 * read the current state.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/layers.h"
#include "physics/physics_test_support.h"

namespace {

using engine::QueryTriggers;
using engine::Vec2;

// The two vectors are reused from query to query without clearing, so the tests rely on a query
// replacing what the last one left.
struct Queries : physics_test::PhysicsTest {
  std::vector<engine::RaycastHit> hits;
  std::vector<engine::Collider*> found;

  // Keeps the order of the hits, since that order is what the ray tests check.
  std::vector<std::string> names_of_hits() const {
    std::vector<std::string> n;
    for (auto& h : hits) n.push_back(h.object()->name());
    return n;
  }
  std::vector<std::string> names_found() const {
    std::vector<std::string> n;
    for (auto* c : found) n.push_back(c->object().name());
    std::sort(n.begin(), n.end());
    return n;
  }
};

// One query and the names it must return, in order. what labels a failure through SCOPED_TRACE.
struct RayCase {
  const char* what;
  uint32_t mask;
  QueryTriggers triggers;
  float length;
  std::vector<std::string> expected;
};

TEST_F(Queries, RayCastMeetsEveryColliderNearestFirstThroughTheLayersAsked) {
  // Made out of order along +x: faces at 1.5, 2.5, 3.5, 4.5 and 7.5.
  wall("wall_5", {5, 0}, {1, 4});
  wall("enemy_8", {8, 0}, {1, 4}, "Enemy");
  wall("wall_2", {2, 0}, {1, 4});
  wall("water_3", {3, 0}, {1, 4}, "Water");
  wall("zone_4", {4, 0}, {1, 4}, "Trigger", true);
  // Lies behind the origin and must be missing from every expected list.
  wall("behind", {-3, 0}, {1, 4});
  step();

  // Starts from all layers and takes two away, so a layer not named here stays visible.
  const uint32_t sight = engine::kAllLayers & ~engine::layer_mask({"Water", "OnlyPlayer_2"});
  const RayCase cases[] = {
      {"everything", engine::kAllLayers, QueryTriggers::Include, 10,
       {"wall_2", "water_3", "zone_4", "wall_5", "enemy_8"}},
      {"a sight ray passes over water", sight, QueryTriggers::Include, 10, {"wall_2", "zone_4", "wall_5", "enemy_8"}},
      {"without triggers", engine::kAllLayers, QueryTriggers::Ignore, 10, {"wall_2", "water_3", "wall_5", "enemy_8"}},
      {"one layer", engine::layer_mask({"Enemy"}), QueryTriggers::Include, 10, {"enemy_8"}},
      {"short", engine::kAllLayers, QueryTriggers::Include, 4, {"wall_2", "water_3", "zone_4"}},
      {"nothing asked", 0, QueryTriggers::Include, 10, {}},
  };
  for (const RayCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The direction has length 2 on purpose: c.length is in world units, whatever the direction's
    // size. In the "short" case a length of 4 must stop before the face at 4.5; scaled by the
    // direction it would reach 8 and take in two more walls.
    world.raycast_all({0, 0}, {2, 0}, c.length, c.mask, hits, c.triggers);
    EXPECT_EQ(names_of_hits(), c.expected);
    for (std::size_t i = 1; i < hits.size(); ++i) EXPECT_LT(hits[i - 1].distance, hits[i].distance);
  }

  engine::RaycastHit hit;
  ASSERT_TRUE(world.raycast({0, 0}, {1, 0}, 10, engine::kAllLayers, hit));
  EXPECT_EQ(hit.object()->name(), "wall_2");
  EXPECT_NEAR(hit.distance, 1.5f, 1e-4);
  // The fraction is the share of the ray's length: 1.5 / 10 = 0.15.
  EXPECT_NEAR(hit.fraction, 0.15f, 1e-5);
  EXPECT_NEAR(hit.point.x, 1.5f, 1e-4);
  EXPECT_NEAR(hit.normal.x, -1, 1e-4);

  // From inside a wall: that wall first, at distance 0.
  world.raycast_all({2, 0}, {1, 0}, 2, engine::kAllLayers, hits);
  ASSERT_FALSE(hits.empty());
  EXPECT_EQ(hits[0].object()->name(), "wall_2");
  EXPECT_EQ(hits[0].distance, 0);

  EXPECT_EQ(world.raycast_all({0, 0}, {0, 0}, 10, engine::kAllLayers, hits), 0) << "no direction, no ray";
  // A length that is not a number gives an empty result, as a zero direction does.
  EXPECT_EQ(world.raycast_all({0, 0}, {1, 0}, NAN, engine::kAllLayers, hits), 0);
}

TEST_F(Queries, AnOverlapOnALayerOfFewCollidersSeesLayerChangesAndNewColliders) {
  const uint32_t players = engine::layer_mask({"Player"});
  ball("pl1", {1, 0}, "Player");
  // Well inside the circle but on another layer, so only the mask keeps it out of the first
  // result.
  engine::Object* crate = wall("crate", {-1, 0}, {1, 1});
  step();
  world.overlap_circle({0, 0}, 2.5f, players, found);
  EXPECT_EQ(names_found(), (std::vector<std::string>{"pl1"}));

  crate->set_layer(engine::layer_index("Player"));  // no step: a query sees it at once
  world.overlap_circle({0, 0}, 2.5f, players, found);
  EXPECT_EQ(names_found(), (std::vector<std::string>{"crate", "pl1"}));
  crate->set_layer(engine::layer_index("Default"));
  engine::Object* pl2 = ball("pl2", {0, 1}, "Player");
  step();
  world.overlap_circle({0, 0}, 2.5f, players, found);
  EXPECT_EQ(names_found(), (std::vector<std::string>{"pl1", "pl2"}));

  // No step follows: deactivating must take the ball out of queries at once, which leaves pl1 as
  // the one found.
  pl2->set_active(false);
  EXPECT_EQ(world.overlap_circle({0, 0}, 2.5f, players, found), 1);
  // This circle begins at x = 2.5, while pl1 ends at 1.5.
  EXPECT_EQ(world.overlap_circle({5, 0}, 2.5f, players, found), 0) << "none in reach";
}

TEST_F(Queries, OverlapsAndCircleCastsSkipInactiveObjectsAndOtherLayers) {
  ball("enemy", {1, 0}, "Enemy");
  wall("wall", {2.9f, 0}, {1, 1});  // its edge, at 2.4, reaches into a circle of radius 2.5
  ball("far", {6, 0}, "Enemy");
  // hidden and off both lie within reach of the origin, one with its object inactive and the other
  // with just its collider disabled, so each way of switching off is tested by itself.
  engine::Object* hidden = ball("hidden", {0.5f, 0}, "Enemy");
  hidden->set_active(false);
  engine::Object* off = ball("off", {0, 1}, "Enemy");
  off->get_component<engine::Collider>()->set_enabled(false);
  step();

  world.overlap_circle({0, 0}, 2.5f, engine::kAllLayers, found);
  EXPECT_EQ(names_found(), (std::vector<std::string>{"enemy", "wall"}));
  world.overlap_circle({0, 0}, 2.5f, engine::layer_mask({"Enemy"}), found);
  EXPECT_EQ(names_found(), (std::vector<std::string>{"enemy"}));
  EXPECT_EQ(world.overlap_circle({0, 0}, 0, engine::kAllLayers, found), 0) << "a radius of 0 holds nothing";
  EXPECT_EQ(world.overlap_circle({0, 0}, NAN, engine::kAllLayers, found), 0);

  world.overlap_point({1.2f, 0.1f}, engine::kAllLayers, found);
  EXPECT_EQ(names_found(), (std::vector<std::string>{"enemy"}));
  EXPECT_EQ(world.overlap_point({1.2f, 0.1f}, engine::layer_mask({"Default"}), found), 0);

  // A circle of radius 0.25 moving up from below the enemy ball: it meets it after 1.25.
  engine::RaycastHit hit;
  ASSERT_TRUE(world.circle_cast({1, -2}, 0.25f, {0, 1}, 5, engine::kAllLayers, hit));
  EXPECT_EQ(hit.object()->name(), "enemy");
  // They touch when the centres are 0.25 + 0.5 = 0.75 apart, with the caster at y = -0.75, which
  // is 1.25 from its start at -2. The contact is the ball's lowest point, y = -0.5.
  EXPECT_NEAR(hit.distance, 1.25f, 0.02f);
  EXPECT_NEAR(hit.normal.y, -1, 1e-3) << "facing the caster";
  EXPECT_NEAR(hit.point.y, -0.5f, 0.02f);

  // Along +x from the origin: the enemy (overlapped from the start), the wall, the far ball.
  world.circle_cast_all({0, 0}, 0.6f, {1, 0}, 10, engine::kAllLayers, hits);
  EXPECT_EQ(names_of_hits(), (std::vector<std::string>{"enemy", "wall", "far"}));
  // The circle reaches to 0.6 and the enemy begins at 0.5, so they overlap before any movement.
  EXPECT_EQ(hits.at(0).distance, 0);
  // Distance is how far the circle's centre moves, so its radius comes off the gap: 2.4 - 0.6 =
  // 1.8.
  EXPECT_NEAR(hits.at(1).distance, 2.4f - 0.6f, 0.02f);
  world.circle_cast_all({0, 0}, 0.6f, {1, 0}, 10, engine::layer_mask({"Default"}), hits);
  EXPECT_EQ(names_of_hits(), (std::vector<std::string>{"wall"}));
}

}  // namespace
